// Runs the brains of all bots: each thinks once a frame, from its bot's spawn to its death.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/battle_actors/bots/core_bot_game_controller.h"
#include "client/battle_actors/bots/core_bot_logic.h"
#include "client/battle_actors/bots/core_bot_mechanics.h"

namespace Tavrin::Ostra::Client {

class CoreBotSystem {
public:
    void Init(BattleProxySystem& battleProxySystem);
    // Stops every brain; calling it again does no harm.
    void Deinit();

    // The brain starts at once.
    void AddBot(std::unique_ptr<CoreBotLogic> logic, CoreBotMechanics mechanics);

private:
    struct BotData {
        std::unique_ptr<CoreBotLogic> Logic;
        CoreBotMechanics Mechanics;
        DisposableGroup Wiring;

        void Activate();
        void Deactivate();
    };

    BotData* FindBot(int playerId);

    std::vector<BotData> bots;
    std::optional<CoreBotGameController> coreBotGameController;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
