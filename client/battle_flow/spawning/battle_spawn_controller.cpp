/*
 * Keeps the characters in step with the player list and the battle events. Init subscribes to
 * additions, removals, respawns and deaths; an addition goes to the subclass, which creates the
 * character through the factory, while the other three look it up through the player's model. The
 * subscriptions share one disposable group, which Deinit clears.
 */
#include "client/battle_flow/spawning/battle_spawn_controller.h"

#include "client/battle_actors/bots/core_bot_system.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/character/spawn_point.h"
#include "client/battle_actors/roots/bot_player_visual_controller.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_model/model/battle_model.h"
#include "client/battle_model/model/events_data.h"
#include "client/core/events/events_system.h"

namespace Tavrin::Ostra::Client {

namespace {

// The controller is a component of the node, so both shutdown calls come before the node is
// destroyed. A player who never got a character needs no cleanup.
void PlayerRemovedHandler(const PlayerModelBase& playerModel) {
    PlayerVisualControllerBase* character = playerModel.VisualController();
    if (!character) return;

    character->Deinit();
    character->ForceDeinit();
    character->GetNode().Destroy();
}

}  // namespace

void BattleSpawnController::Init(const BattleMatchController& battleMatchController) {
    // Set before the subscriptions, because an added player may need a spawn point from it at
    // once.
    matchController = &battleMatchController;
    disposable += battleModel.Players.Added.Subscribe([this](const auto& entry) { PlayerAddedHandler(entry.Value); });
    disposable += battleModel.Players.Removed.Subscribe([](const auto& entry) { PlayerRemovedHandler(*entry.Value); });

    EventsSystem& events = EventsSystem::Instance();
    // The pose is set before Init, so the new life begins at the respawn position. An id without a
    // character is ignored.
    disposable += events.GetEvent<EventsData::PlayerRespawnEvent>().Subscribe([this](const auto& respawn) {
        PlayerVisualControllerBase* character = CharacterOf(respawn.PlayerId);
        if (!character) return;
        character->GetNode().SetPose(respawn.Position, respawn.Rotation);
        character->Init();
    });
    disposable += events.GetEvent<EventsData::PlayerDeadEvent>().Subscribe([this](const auto& death) {
        if (auto* character = CharacterOf(death.VictimId)) character->Die(death.HitPoint, death.HitDirection);
    });
}

void BattleSpawnController::StartAtSpawnPoint(SteeredVisualController& character,
                                              const PlayerModelBase& playerModel) const {
    SpawnPoint& point = matchController->GetSpecificSpawnPoint(playerModel);
    // All players arrive in one frame, before the point can notice any of them.
    point.Engaged = true;

    // Init runs with the body already on the point; the look direction is applied through
    // CharacterRotation only afterwards.
    character.Body().SetPosition(point.PointTransform().Position());
    character.Init();
    character.CharacterRotation().SetRotation(point.PointTransform().Rotation());
}

// The casts are unchecked: IsSelf must be true for PlayerSelfModel objects and false for
// PlayerOtherModel ones.
void BattleSpawnController::PlayerAddedHandler(const std::shared_ptr<PlayerModelBase>& playerModel) {
    if (playerModel->IsSelf) {
        AddSelfPlayer(static_cast<PlayerSelfModel&>(*playerModel));
    } else {
        AddOtherPlayer(std::static_pointer_cast<PlayerOtherModel>(playerModel));
    }
}

// Null means either that the id is unknown or that the player has no character yet, so callers
// must test the result.
PlayerVisualControllerBase* BattleSpawnController::CharacterOf(int playerId) const {
    const auto player = battleModel.FindPlayer(playerId);
    return player ? player->VisualController() : nullptr;
}

void BattleSpawnControllerSingle::AddSelfPlayer(PlayerSelfModel& playerModel) {
    StartAtSpawnPoint(factory.Create<PlayerSelfSingleVisualController>(playerModel), playerModel);
}

void BattleSpawnControllerSingle::AddOtherPlayer(const std::shared_ptr<PlayerOtherModel>& playerModel) {
    auto& bot = factory.Create<BotPlayerVisualController>(*playerModel);
    StartAtSpawnPoint(bot, *playerModel);
    // The bot is already placed and initialised when its logic is registered. The logic is given
    // the shared pointer to the model, the mechanics the control of this very character.
    coreBotSystem.AddBot(std::make_unique<CoreBotLogic>(playerModel, paths, battleModel),
                         CoreBotMechanics(bot.CharacterControl()));
}

}  // namespace Tavrin::Ostra::Client
