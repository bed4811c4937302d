#include "client/battle_actors/bots/core_bot_system.h"

#include "client/battle_actors/character/character_control.h"
#include "client/battle_flow/model/events_data.h"
#include "client/battle_flow/model/player_other_model.h"
#include "client/core/events/events_system.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

void CoreBotSystem::Init() {
    disposable += EveryFrame().Subscribe([this] {
        for (const BotData& bot : bots) bot.Logic->InternalUpdate();
    });

    EventsSystem& events = EventsSystem::Instance();
    disposable += events.GetEvent<EventsData::PlayerRespawnEvent>().Subscribe([this](const auto& respawn) {
        if (CoreBotLogic* brain = FindBrain(respawn.PlayerId)) brain->Init();
    });
    disposable += events.GetEvent<EventsData::PlayerDeadEvent>().Subscribe([this](const auto& death) {
        if (CoreBotLogic* brain = FindBrain(death.VictimId)) brain->Deinit();
    });
}

void CoreBotSystem::Deinit() {
    disposable.Clear();
    for (const BotData& bot : bots) bot.Logic->Deinit();
}

void CoreBotSystem::AddBot(std::unique_ptr<CoreBotLogic> logic, CharacterControlBot& control) {
    BotData& bot = bots.emplace_back(BotData{.Logic = std::move(logic)});
    const Handle<CharacterControlBot> controller(control);
    bot.Mechanics += bot.Logic->MovementChanged.Subscribe([controller](Vec2 stick) { controller->Move(stick); });
    bot.Mechanics += bot.Logic->RotationChanged.Subscribe([controller](Vec2 delta) { controller->Rotate(delta); });
    bot.Logic->Init();
}

CoreBotLogic* CoreBotSystem::FindBrain(int playerId) const {
    for (const BotData& bot : bots) {
        if (bot.Logic->GetSelfPlayer().PlayerId == playerId) return bot.Logic.get();
    }
    return nullptr;
}

}  // namespace Tavrin::Ostra::Client
