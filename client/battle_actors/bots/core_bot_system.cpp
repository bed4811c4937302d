/*
 * Keeps the list of bots and ties each brain's subjects to the control of its character. The frame
 * loop updates every brain, also those of dead bots, whose idle state does nothing, while respawn
 * and death events switch the wiring on and off.
 */
#include "client/battle_actors/bots/core_bot_system.h"

#include "client/battle_model/model/player_other_model.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

void CoreBotSystem::Init(BattleProxySystem& battleProxySystem) {
    disposable += EveryFrame().Subscribe([this] {
        for (const BotData& bot : bots) bot.Logic->InternalUpdate();
    });

    CoreBotGameController& game = coreBotGameController.emplace(battleProxySystem);
    disposable += game.PlayerRespawn.Subscribe([this](int playerId) {
        if (BotData* bot = FindBot(playerId)) bot->Activate();
    });
    disposable += game.PlayerDead.Subscribe([this](int playerId) {
        if (BotData* bot = FindBot(playerId)) bot->Deactivate();
    });
    game.Init();
}

void CoreBotSystem::Deinit() {
    // The loop and the event handlers go first, so neither can start or update a brain that is
    // being stopped.
    disposable.Clear();
    for (BotData& bot : bots) bot.Deactivate();
    if (coreBotGameController) coreBotGameController->Deinit();
}

void CoreBotSystem::AddBot(std::unique_ptr<CoreBotLogic> logic, CoreBotMechanics mechanics) {
    bots.push_back({.Logic = std::move(logic), .Mechanics = std::move(mechanics)});
    bots.back().Activate();
}

// The controller relays player ids unfiltered, so null is the normal answer for a player who is
// not a bot.
CoreBotSystem::BotData* CoreBotSystem::FindBot(int playerId) {
    for (BotData& bot : bots) {
        if (bot.Logic->GetSelfPlayer().PlayerId == playerId) return &bot;
    }
    return nullptr;
}

// The handlers copy the mechanics, because an entry moves when the list grows.
void CoreBotSystem::BotData::Activate() {
    // Clearing first keeps a respawn without a death before it from wiring the bot twice.
    Wiring.Clear();
    Wiring += Logic->MovementChanged.Subscribe([mechanics = Mechanics](Vec2 stick) { mechanics.Move(stick); });
    Wiring += Logic->RotationChanged.Subscribe([mechanics = Mechanics](Vec2 delta) { mechanics.Rotate(delta); });
    Wiring += Logic->JumpRequested.Subscribe([mechanics = Mechanics] { mechanics.Jump(); });
    Logic->Init();
}

void CoreBotSystem::BotData::Deactivate() {
    Wiring.Clear();
    Logic->Deinit();
}

}  // namespace Tavrin::Ostra::Client
