// Runs the brains of all bots: each thinks once a frame, from its bot's spawn to its death.
#pragma once

#include <memory>
#include <vector>

#include "client/battle_actors/bots/core_bot_logic.h"

namespace Tavrin::Ostra::Client {

class CharacterControlBot;

class CoreBotSystem {
public:
    void Init();
    // Stops every brain; calling it again does no harm.
    void Deinit();

    // Connects the brain's sticks to the character's control, and starts it.
    void AddBot(std::unique_ptr<CoreBotLogic> logic, CharacterControlBot& control);

private:
    struct BotData {
        std::unique_ptr<CoreBotLogic> Logic;
        DisposableGroup Mechanics;
    };

    CoreBotLogic* FindBrain(int playerId) const;

    std::vector<BotData> bots;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
