/*
 * Builds a bot's body with its weapon and shoot point, and starts and stops its components at each
 * life. The bot component and its control are given the same weapon, so what one does to it the
 * other sees. Inject stores the model and battle context that Init dereferences, and isInited
 * pairs each Init with one Deinit.
 */
#include "client/battle_actors/roots/bot_player_visual_controller.h"

#include "client/battle_actors/bots/weapon_bot.h"
#include "client/battle_actors/character/character_audio.h"
#include "client/battle_actors/character/character_auto_aim.h"
#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/character/character_player_bot.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/weapons/weapon_view.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model.h"
#include "engine/model/model.h"

namespace Tavrin::Ostra::Client {
namespace {

// At the face: inside the bot's own head zone, which its rays therefore pass, and above its arms.
constexpr Vec3 ShootPoint{0, 1.62F, 0.1F};

// Every bot is seen with this, whatever weapon its damage is reckoned by.
WeaponBot& AddWeapon(Node& body) {
    Node& weapon = InstantiateModel("models/weapons/hornet_tp", body);
    weapon.Add<WeaponRangeTpView>(WeaponType::SMG);
    return weapon.Add<WeaponBot>();
}

}  // namespace

// Members are built in the order the header declares them, not the order written here. The weapon
// and shoot point must stay above the components that take them, or those would be handed members
// not yet set. The camera point is a child of the shoot point and so moves and turns with it.
BotPlayerVisualController::BotPlayerVisualController()
    : SoldierAnchors(Body()),
      weaponShootPoint(Body().AddChild("WeaponShootPoint")),
      psedoFpCameraPoint(weaponShootPoint.AddChild("PsedoFpCameraPoint")),
      weapon(AddWeapon(Body())),
      characterPlayerBot(Body().Add<Client::CharacterPlayerBot>(*weapon, weaponShootPoint)),
      characterControl(Body().Add<CharacterControlBot>(*weapon)) {
    weaponShootPoint.SetLocalPosition(ShootPoint);
}

void BotPlayerVisualController::Inject(PlayerOtherModel& model, const CharacterContext& battle) {
    playerModel = model.shared_from_this();
    context = battle;
}

void BotPlayerVisualController::Init() {
    // Without this check a second Init would add another pair of sensitivity subscriptions to
    // `disposable`.
    if (isInited) return;
    InitPresentation(*playerModel, *context.SystemBattleConfig);
    FollowSensitivity();
    CharacterMovement().Init();
    CharacterRotation().Init();
    CharacterAutoAimTrigger().Init(CharacterSkin());
    characterPlayerBot.Init(*playerModel, *context.BattleProxySystem);
    characterPlayerBot.PostInit(*context.BattleModel, *context.SystemBattleConfig);
    isInited = true;
}

void BotPlayerVisualController::Deinit() {
    if (!std::exchange(isInited, false)) return;
    disposable.Clear();
    CharacterAudio().Deinit();
    characterPlayerBot.Deinit();
    CharacterMovement().Deinit();
    CharacterRotation().Deinit();
    DeinitViews();
}

void BotPlayerVisualController::ForceDeinit() {
    // If the bot is dead already, Deinit returns at once and only the call below takes effect.
    Deinit();
    characterPlayerBot.ForceDeinit();
}

void BotPlayerVisualController::DeinitWeapon() {
    // The rest of the bot runs on and isInited stays true, so an Init meant to start it afresh
    // does so only after a Deinit.
    weapon->Deinit();
}

}  // namespace Tavrin::Ostra::Client
