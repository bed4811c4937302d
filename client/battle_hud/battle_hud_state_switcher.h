// Shows the HUD's views for a player who is alive, for one who is dead, and none once the battle is over.
#pragma once

#include <map>
#include <vector>

#include "common/prelude.h"
#include "engine/reactive/subscription.h"

namespace Tavrin::Ostra::Client {

class BattleHUDViewBase;
class BattleModel;

enum class BattleHUDState { Alive = 0, Dead = 1, Empty = 2 };

struct BattleHUDStateSwitcherDataProvider {
    struct BattleHUDStateModel {
        std::vector<BattleHUDViewBase*> Views;
        bool IsActive = false;

        void Active(bool val);
    };

    std::map<BattleHUDState, BattleHUDStateModel> ViewsMap;
    // Hidden at every switch, and shown by someone else.
    std::vector<BattleHUDViewBase*> CustomViews;
};

class BattleHUDStateSwitcher {
public:
    void Init(BattleModel& battleModel, BattleHUDStateSwitcherDataProvider views);
    void Deinit() { disposable.Clear(); }
    void SwitchState(BattleHUDState state);

private:
    BattleHUDStateSwitcherDataProvider dataProvider;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
