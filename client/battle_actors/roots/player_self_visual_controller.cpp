/*
 * Runs the local player's components through each life. Init starts them in a fixed order from the
 * injected model and context, and Deinit stops them and clears the sensitivity subscriptions. Die,
 * inherited from the base, and ForceDeinit both go through the virtual Deinit, so what a derived
 * root adds there is stopped as well. The single player root adds a hit zone that hangs from the
 * first person camera, for bots to aim at and strike.
 */
#include "client/battle_actors/roots/player_self_visual_controller.h"

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_actors/character/character_audio.h"
#include "client/battle_actors/character/character_auto_aim.h"
#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/character/character_hits.h"
#include "client/battle_actors/character/character_melee.h"
#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/character/character_player_self.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/consumables/character_consumables.h"
#include "client/battle_actors/presentation/character_equipement_collector.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/tags.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_model/model/battle_model.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace Tavrin::Ostra::Client {
namespace {

// Measured from the camera point: the zone's node sits half a unit below the eyes.
constexpr Vec3 BotTriggerOffset{0, -0.5F, 0};

// One zone from the knees to above the eyes. The eyes are always inside it, so the player's own shots pass.
CharacterHits& AddHitsForBots(Node& body) {
    Node& hits = body.AddChild("Hits");
    // The zone gets no offset of its own here, so its height is set by where Init hangs the parent
    // node.
    Node& zone = hits.AddChild("HitZone_Body");
    zone.Tag = Tags::HitZone;
    zone.SetLayer(Layers::HitZone);
    zone.Add<Collider>(Shape::Capsule(0.33F, 1.6F), ColliderKind::Trigger);
    zone.Add<CharacterHitZone>(HitZoneType::Body);
    return hits.Add<CharacterHits>();
}

}  // namespace

PlayerSelfVisualController::PlayerSelfVisualController()
    : characterWeapons(Body().Add<Client::CharacterWeapons>()),
      characterAutoAim(Body().Add<Client::CharacterAutoAim>()),
      characterPlayerSelf(Body().Add<CharacterPlayerSelf>()),
      characterConsumables(Body().Add<Client::CharacterConsumables>()),
      characterMelee(Body().Add<CharacterMelee>()),
      characterControl(Body().Add<Client::CharacterControl>()),
      characterEquipementCollector(Body().AddChild("Collector").Add<Client::CharacterEquipementCollector>()) {}

void PlayerSelfVisualController::Inject(PlayerSelfModel& model, const CharacterContext& battle) {
    // Shares ownership: the model stays alive while this root may still start another life from
    // it.
    playerSelfModel = model.Shared();
    context = battle;
}

void PlayerSelfVisualController::Init() {
    if (isInited) return;
    PlayerSelfModel& player = *playerSelfModel;
    InitPresentation(player, *context.SystemBattleConfig);
    FollowSensitivity();
    characterWeapons.Init(player, context);
    CharacterMovement().Init();
    characterAutoAim.Init(player, *context.BattleModel, *context.BattleCamera, *context.SystemBattleConfig);
    CharacterRotation().Init();
    characterEquipementCollector.Init(player.EquipementCollectorModel);
    characterPlayerSelf.Init(player, *context.BattleCamera);
    characterMelee.Init(player);
    characterConsumables.Init(player, context);
    characterPlayerSelf.PostInit();
    // Set last, so a Deinit reached from within the calls above finds the flag false and does
    // nothing.
    isInited = true;
}

void PlayerSelfVisualController::Deinit() {
    // A death has usually run this already when ForceDeinit comes, and the exchange lets the
    // teardown happen once per Init.
    if (!std::exchange(isInited, false)) return;
    // The callbacks hold this root and write to its rotation. Left in place, they would be joined
    // by a second pair at the next Init.
    disposable.Clear();
    CharacterAudio().Deinit();
    characterPlayerSelf.Deinit();
    characterWeapons.Deinit();
    CharacterMovement().Deinit();
    CharacterRotation().Deinit();
    characterAutoAim.Deinit();
    characterConsumables.Deinit();
    characterEquipementCollector.Deinit();
    characterMelee.Deinit();
    DeinitViews();
}

void PlayerSelfVisualController::ForceDeinit() {
    // After a death this returns at once, and the call below still runs.
    Deinit();
    characterPlayerSelf.ForceDeinit();
}

PlayerSelfSingleVisualController::PlayerSelfSingleVisualController()
    : characterHits(AddHitsForBots(Body())), characterAutoAimTrigger(Body().Add<CharacterAutoAimTrigger>()) {}

void PlayerSelfSingleVisualController::Init() {
    PlayerSelfVisualController::Init();
    characterHits->Init(*playerSelfModel);
    characterAutoAimTrigger.Init(CharacterSkin());
    // Taken off the body and hung from the camera point, the zone follows the eyes wherever the
    // view carries them. The first person view must be set by now.
    BotTrigger().SetParent(CharacterSkin().FirstPersonView->CameraPoint);
    // Comes after the change of parent, so that the offset is counted from the camera point and
    // not from the body.
    BotTrigger().SetLocalPosition(BotTriggerOffset);
}

void PlayerSelfSingleVisualController::Deinit() {
    // Die reaches this override through the virtual call, so the hits stop at a death too.
    PlayerSelfVisualController::Deinit();
    characterHits->Deinit();
}

Node& PlayerSelfSingleVisualController::BotTrigger() const {
    // The node that holds the hit zone, so bots aim at the very thing their shots can strike.
    return characterHits->GetNode();
}

}  // namespace Tavrin::Ostra::Client
