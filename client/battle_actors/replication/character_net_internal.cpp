/*
 * Passes the local character's state on to the player sync proxy. Weapon, stance, jump, shooting
 * and reload go out from subscriptions, while position, rotation and look angle are sampled on a
 * timer and compared with the values last sent. Init sets the proxy and player id before it
 * subscribes, because the callbacks use them. Weapon subscriptions have a group of their own, so a
 * change of slot drops them and leaves the others running.
 */
#include "client/battle_actors/replication/character_net_internal.h"

#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_model/model/player_model_base.h"
#include "client/battle_net/connection/battle_net_proxy.h"
#include "engine/reactive/timers.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr Duration SamplePeriod = 50ms;
// A squared length, which spares a square root: 1e-10 stands for a move of 0.00001 units.
constexpr float SmallestSquaredMove = 1e-10F;
// For unit quaternions the dot product is the cosine of half the angle between them, so this is a
// turn of about 0.16 degrees.
constexpr float SameRotationDot = 0.999999F;

}  // namespace

void CharacterNetInternal::Init(const PlayerModelBase& playerModel,
                                IBattleNetPlayerSyncProxy& battleNetPlayerSyncProxy) {
    Deinit();
    proxy = &battleNetPlayerSyncProxy;
    playerId = playerModel.PlayerId;

    const PlayerWeaponsModel& arsenal = playerModel.WeaponsModel;
    // The callback keeps a reference to the arsenal, so the model must live until Deinit. A change
    // to None sends nothing and leaves the last weapon's subscriptions in place.
    disposable += arsenal.CurrentSlot.Subscribe([this, &arsenal](WeaponSlotType slot) {
        if (slot != WeaponSlotType::None) SetWeaponHandler(*arsenal.GetSlotModel(slot));
    });
    const auto& movement = GetNode().Require<CharacterMovement>();
    disposable += movement.Crouch.Subscribe([this](bool val) { proxy->SetCrouch(val); });
    disposable += movement.IsJump.Subscribe([this](bool val) { proxy->Jump(val); });
    disposable += movement.IsGrounded.Subscribe([this](bool val) { proxy->Grounded(val); });
    SubscribeMovement();
}

void CharacterNetInternal::Deinit() {
    disposable.Clear();
    currentWeaponDisposable.Clear();
}

void CharacterNetInternal::SetWeaponHandler(const PlayerWeaponSlotModel& slot) {
    currentWeaponDisposable.Clear();
    const PlayerDynamicWeaponModel& state = *slot.PlayerDynamicWeaponModel;
    currentWeaponDisposable += state.Shooting().Subscribe([this](bool val) { proxy->IsShooting(val); });
    currentWeaponDisposable += state.Reloading.Subscribe([this](bool val) { proxy->Reload(val); });

    const PlayerWeaponModel& weapon = *slot.PlayerWeaponModel;
    proxy->SetWeapon({PlayerWeapon{0, weapon.CurrentSkinId, weapon.ParametersMap, weapon.WeaponContentId}});
}

void CharacterNetInternal::SubscribeMovement() {
    // Zero counts as already reported: the angle goes out once a sample differs from it.
    beforeLook = 0;
    UpdateMovement();
    UpdateRotation();
    disposable += Interval(SamplePeriod).Subscribe([this, &rotation = GetNode().Require<CharacterRotation>()] {
        if (rotation.LookAngle.Get() != beforeLook) UpdateLookAngle(rotation.LookAngle.Get());
        // beforePos is the last position sent, not the last one sampled, so slow drift adds up
        // until it passes the threshold.
        const Vec3 move = GetNode().Position() - beforePos;
        if (glm::dot(move, move) >= SmallestSquaredMove) UpdateMovement();
        if (glm::dot(GetNode().Rotation(), beforeRot) <= SameRotationDot) UpdateRotation();
    });
}

void CharacterNetInternal::UpdateMovement() {
    beforePos = GetNode().Position();
    proxy->MovementSync({Vec3(GetNode().Require<CharacterMovement>().CombineMove().Get(), 0), playerId, beforePos});
}

void CharacterNetInternal::UpdateRotation() {
    beforeRot = GetNode().Rotation();
    proxy->RotationSync({playerId, beforeRot});
}

void CharacterNetInternal::UpdateLookAngle(float angle) {
    beforeLook = angle;
    proxy->LookSync({angle, playerId});
}

}  // namespace Tavrin::Ostra::Client
