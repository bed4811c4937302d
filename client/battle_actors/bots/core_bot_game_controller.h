// The bots' line to the battle: it tells them who has fallen and who is back.
#pragma once

#include "common/prelude.h"
#include "engine/reactive/subject.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class BattleProxySystem;

class CoreBotGameController {
public:
    explicit CoreBotGameController(BattleProxySystem& battleProxySystem);

    // Both carry a player id.
    Subject<int> PlayerRespawn;
    Subject<int> PlayerDead;

    void Init();
    void Deinit() { disposable.Clear(); }
    void Quit();

private:
    Handle<BattleProxySystem> battleProxySystem;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
