/*
 * Plays back one remote player from the battle streams. Init subscribes to them filtered by player
 * id; samples set a target pose, and events become values and commands on the skin. MovementUpdate
 * eases the node toward the target on each frame. Stream subscriptions sit in commonDisposable
 * until Deinit, while the frame update and the weapon's show timer sit in disposable, which Die
 * clears too. The hands can hold a weapon and a temporary prop, and the weapon is hidden when a
 * prop is taken up.
 */
#include "client/battle_actors/replication/character_net_external.h"

#include <algorithm>

#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/battle_actors/weapons/pool_system.h"
#include "client/battle_actors/weapons/weapon_view.h"
#include "client/battle_model/gateway/battle_proxy_system_online_model.h"
#include "client/core/content/content_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/resources/resource_system.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "common/content/battle_content.h"
#include "common/content/weapon_content.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float Smooth = 5;
constexpr float TurnSmooth = 20;
constexpr float CloseEnough = 0.05F;
constexpr float AlignedEnough = 1;
constexpr float SteepestLook = 60;
constexpr float FastestMove = 3;
constexpr std::size_t MostImpacts = 32;
constexpr int NoWeapon = -1;
constexpr Duration WeaponShowDelay = 200ms;
constexpr Duration GrenadeHoldTime = 1000ms;
constexpr char MedkitResourceId[] = "5cbf3060c581089a48f666d5";
constexpr char GrenadeResourceId[] = "5d39e91952d287486d27851b";

const GamePlayerData& PlayerData() {
    return GetContent<GameSettingsContentDataCollection>().GamePlayerData();
}

// Turns about the world's origin while the length changes evenly; straight where there is no turn to speak of.
Vec3 SlerpAboutOrigin(Vec3 from, Vec3 to, float factor) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    const Vec3 axis = glm::cross(Normalized(from), Normalized(to));
    // A vector shorter than 0.05 has no dependable direction, and parallel or opposite ones give
    // no axis to turn about, so these cases go straight.
    if (std::min(fromLength, toLength) < CloseEnough || glm::length(axis) < 1e-3F) return Lerp(from, to, factor);

    // Sine and cosine together give the angle over the full half turn. For perpendicular vectors
    // of lengths 1 and 2, a factor of 0.5 gives a direction at 45 degrees and a length of 1.5.
    const float angle = std::atan2(glm::length(axis), glm::dot(from, to) / (fromLength * toLength));
    const Vec3 direction = glm::angleAxis(angle * Clamp01(factor), Normalized(axis)) * (from / fromLength);
    return direction * Lerp(fromLength, toLength, factor);
}

template <class Sample, class Handler>
Subscription SamplesOf(int playerId, const Subject<std::vector<Sample>>& stream, Handler handler) {
    return stream.Subscribe([playerId, handler](const std::vector<Sample>& samples) {
        // Takes the first sample of this player in a batch; a batch without one changes nothing.
        const auto own = std::ranges::find(samples, playerId, &Sample::PlayerId);
        if (own != samples.end()) handler(*own);
    });
}

template <class Data>
Observable<Data> About(int playerId, const Subject<Data>& stream) {
    return stream.Where([playerId](const Data& data) {
        // Some streams send the bare player id, others a record that carries it as EntityId.
        if constexpr (std::same_as<Data, int>) {
            return data == playerId;
        } else {
            return data.EntityId == playerId;
        }
    });
}

WeaponView& AddView(Node& model, WeaponType type) {
    // Any type besides these two gets the range view.
    if (type == WeaponType::LightMelee || type == WeaponType::HardMelee) return model.Add<WeaponMeleeTpView>(type);
    return model.Add<WeaponRangeTpView>(type);
}

}  // namespace

CharacterNetExternal::CharacterNetExternal() : skin(GetNode().Require<CharacterSkin>()) {}

void CharacterNetExternal::Init(int playerId, const BattleProxySystemOnlineModel& streams) {
    // The target starts at the present pose, so the body does not drift before the first sample.
    Position.Set(GetNode().Position());
    Rotation.Set(GetNode().Rotation());
    FollowPose(playerId, streams);
    FollowActions(playerId, streams);
    skin.IsGrounded.Set(true);
    skin.Reloading.Set(false);
    disposable += EveryFrame().Subscribe([this] { MovementUpdate(); });
}

void CharacterNetExternal::Deinit() {
    commonDisposable.Clear();
    disposable.Clear();
    PutPropAway();
    skin.WeaponType.Set(NoWeapon);
    skin.WeaponId.Set(NoWeapon);
}

void CharacterNetExternal::Die() {
    // Also cancels a weapon's pending show timer. The streams stay subscribed, but with the frame
    // update gone they no longer ease the body.
    disposable.Clear();
    // Goes before PutPropAway, which would otherwise show the weapon again.
    DestroyWeapon();
    PutPropAway();
}

void CharacterNetExternal::Place(Vec3 position, Quat rotation) {
    isPlaced = true;
    Position.Set(position);
    // Received rotations may be slightly off unit length, which Slerp relies on.
    Rotation.Set(glm::normalize(rotation));
    GetNode().SetPose(position, Rotation.Get());
}

void CharacterNetExternal::FollowPose(int playerId, const BattleProxySystemOnlineModel& streams) {
    commonDisposable += SamplesOf(playerId, streams.OnUpdateMovement, [this](const MovementSync& sample) {
        // Limits the length and keeps the direction: (3, 4) has length 5 and becomes (1.8, 2.4).
        const Vec2 move = ClampMagnitude(Vec2(sample.Direction), FastestMove);
        skin.ForwardMove.Set(move.x);
        skin.SideMove.Set(move.y);
        // The first sample moves the body at once, with the rotation known so far, instead of
        // letting it glide in from the origin. Later samples just move the target.
        isPlaced ? Position.Set(sample.Position) : Place(sample.Position, Rotation.Get());
    });
    commonDisposable += SamplesOf(playerId, streams.OnUpdateRotation, [this](const RotationSync& sample) {
        Rotation.Set(glm::normalize(sample.Rotation));
    });
    commonDisposable += SamplesOf(playerId, streams.OnUpdateLook, [this](const LookSync& sample) {
        skin.LookAngle.Set(std::clamp(sample.Angle, -SteepestLook, SteepestLook));
    });

    const auto mirror = [&](const Subject<PlayerFlagData>& stream, ObservableValue<bool>& flag) {
        // The flag is held by reference, so the skin must outlive this subscription.
        commonDisposable += About(playerId, stream).Subscribe([&flag](const auto& data) { flag.Set(data.Val); });
    };
    mirror(streams.OnSetCrouch, skin.Crouch);
    mirror(streams.OnGrounded, skin.IsGrounded);
    mirror(streams.OnJump, skin.Jump);
}

void CharacterNetExternal::FollowActions(int playerId, const BattleProxySystemOnlineModel& streams) {
    const auto on = [&](const auto& stream, auto handler) {
        commonDisposable += About(playerId, stream).Subscribe(handler);
    };

    on(streams.OnSetWeapon, [this](const OnSetWeaponData& data) {
        // A message without a weapon means empty hands.
        data.Sync.playerWeapon ? OnSetWeaponHandler(*data.Sync.playerWeapon) : DisableWeaponHandrel();
    });
    on(streams.OnDisableWeapon, [this] { DisableWeaponHandrel(); });
    on(streams.OnReloading, [this](const OnReloadingData& data) { ReloadingHandler(data.Val); });
    on(streams.OnShootImpact, [this](const OnShootImpactData& data) { OnShootImpactHandler(data.Sync); });
    on(streams.OnShoot, [this] {
        // The skin gets its shot even when there is no weapon to fire.
        if (currentWeapon) currentWeapon->Shoot();
        skin.SingleShoot.Emit();
    });
    on(streams.OnUsingMedKits, [this](const OnUsingMedKitsData& data) {
        // The end of use is ignored, because the prop leaves on its own timer.
        if (!data.Val) return;
        HoldProp(MedkitResourceId, skin.ThirdPersonView->WeaponL, Millis(PlayerData().medkitDuration));
        skin.UseMedKit.Emit();
    });
    on(streams.OnStartThrowGrenade, [this] {
        HoldProp(GrenadeResourceId, skin.ThirdPersonView->WeaponR, GrenadeHoldTime);
        skin.StartThrowGrenade.Emit();
    });
}

void CharacterNetExternal::MovementUpdate() {
    Node& body = GetNode();
    if (glm::distance(body.Position(), Position.Get()) > CloseEnough) {
        // A 0.02 s frame covers a tenth of the remaining way.
        body.SetPosition(SlerpAboutOrigin(body.Position(), Position.Get(), Time::Delta() * Smooth));
    } else {
        // Once the body has arrived, the walking animation must stop, even if the last sample
        // still held a direction.
        skin.ForwardMove.Set(0);
        skin.SideMove.Set(0);
    }
    if (Angle(body.Rotation(), Rotation.Get()) > AlignedEnough) {
        body.SetRotation(Slerp(body.Rotation(), Rotation.Get(), Time::Delta() * TurnSmooth));
    }
}

void CharacterNetExternal::OnSetWeaponHandler(const PlayerWeapon& weapon) {
    const auto* content = GetContent<WeaponContentDataCollection>().TryGetValue(weapon.WeaponContentId);
    // Unknown content empties the hands rather than leaving the previous weapon in them.
    if (!content) return DisableWeaponHandrel();

    // The handle is overwritten below, so the old node has to be destroyed while it can still be
    // reached.
    DestroyWeapon();
    // Both ids are set before ResetWeapons, so the animator already has them when the trigger
    // fires.
    skin.WeaponId.Set(content->animatorIdKey);
    skin.WeaponType.Set(content->animatorTypeKey);
    skin.ResetWeapons.Emit();
    skin.SpeedMod.Set(PlayerData().speed * 0.25F);

    const ThirdPersonView& view = *skin.ThirdPersonView;
    Node& hand = content->weaponHandPoint == WeaponHandPoint::Right ? view.WeaponR : view.WeaponL;
    Node& model = ResourceSystem::Instance().Instantiate(content->weaponTPResourceId, hand);
    currentWeapon = AddView(model, content->weaponType);
    currentWeapon->Init(skin);
    ShowWeapon(false);
    // A prop taken up during the delay keeps the weapon hidden, and PutPropAway shows it later.
    disposable += Timer(WeaponShowDelay).Subscribe([this] { ShowWeapon(!prop); });
    // Comes last, so the weapon is in hand and set up before its skin is applied.
    SimpleUIUtils::SafeExecute(
        [&] { WeaponSkinBakeSystem::Instance().UpdateWeaponSkin(model, weapon.CurrentSkinId.value_or("")); });
}

void CharacterNetExternal::DisableWeaponHandrel() {
    // Repeated calls with empty hands do not fire ResetWeapons again.
    if (!currentWeapon) return;
    DestroyWeapon();
    skin.WeaponId.Set(NoWeapon);
    skin.WeaponType.Set(NoWeapon);
    skin.ResetWeapons.Emit();
}

void CharacterNetExternal::ReloadingHandler(bool val) {
    if (skin.WeaponType.Get() == static_cast<int>(WeaponType::LightMelee)) return;
    // The weapon itself is told about the start alone; the end just lowers the skin's flag.
    if (WeaponRangeView* weapon = RangeWeapon(); weapon && val) weapon->Reload();
    skin.Reloading.Set(val);
}

void CharacterNetExternal::OnShootImpactHandler(const std::vector<ShootSync>& impacts) {
    WeaponRangeView* weapon = RangeWeapon();
    // One trail is drawn, to the first impact. ShGun gets none here, though its impacts are still
    // marked below.
    if (weapon && !impacts.empty() && skin.WeaponType.Get() != static_cast<int>(WeaponType::ShGun)) {
        weapon->ShootTrail(impacts.front().ImpactPosition);
    }
    // Bounds the work for one message: of 40 impacts, the first 32 leave a mark.
    for (const auto& [position, rotation, type] : impacts | std::views::take(MostImpacts)) {
        PoolSystem::Instance().RentBulletImpact.Emit({type, position, glm::normalize(rotation)});
    }
}

void CharacterNetExternal::HoldProp(const std::string& resourceId, Node& hand, Duration duration) {
    // Stops the old prop's timer, which would otherwise cut the new prop short. It may also show
    // the weapon, so hiding comes after it.
    PutPropAway();
    prop = ResourceSystem::Instance().Instantiate(resourceId, hand);
    ShowWeapon(false);
    propTimer = Timer(duration).Subscribe([this] { PutPropAway(); });
}

void CharacterNetExternal::PutPropAway() {
    propTimer.Dispose();
    // With no prop to put away, a weapon still waiting out its show delay stays hidden.
    if (!prop) return;
    // Empties the handle before the node is destroyed, so prop does not refer to a node on its way
    // out.
    std::exchange(prop, nullptr)->Destroy();
    ShowWeapon(true);
}

void CharacterNetExternal::ShowWeapon(bool isShown) const {
    if (currentWeapon) currentWeapon->GetNode().SetActive(isShown);
}

void CharacterNetExternal::DestroyWeapon() {
    if (currentWeapon) std::exchange(currentWeapon, nullptr)->GetNode().Destroy();
}

WeaponRangeView* CharacterNetExternal::RangeWeapon() const {
    // Null for empty hands and for a view that is not a WeaponRangeView, so callers must check.
    return dynamic_cast<WeaponRangeView*>(currentWeapon.Get());
}

}  // namespace Tavrin::Ostra::Client
