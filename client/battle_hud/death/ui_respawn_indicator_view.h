// Counts the seconds of a death down, and then asks for the respawn.
#pragma once

#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class BattleModel;
class BattleProxySystem;

class UIRespawnIndicatorView final : public ui::View {
public:
    void Init(BattleModel& model, BattleProxySystem& gateway);
    void Deinit();

    void StartIndicator();
    // Ends the count and respawns at once.
    void StopIndicator();
    // While blocked, the seconds that pass do not count.
    void BlockIndicator() { blocked = true; }
    void UnBlockIndicator() { blocked = false; }
    void DisableRespawnBtn();

private:
    void IndicatorCycle();
    void Refresh();
    void Respawn();

    ui::Image& indicatorImage = Find<ui::Image>("indicatorImage");
    ui::Text& indicatorText = Find<ui::Text>("indicatorText");
    ui::Button& respawnButton = Find<ui::Button>("respawnButton");
    float killCamTime = 0;
    float runningTimeleft = 0;
    bool blocked = false;
    Handle<BattleModel> battleModel;
    Handle<BattleProxySystem> battleProxySystem;
    Subscription ticks;
    DisposableGroup generalDisposable;
};

}  // namespace Tavrin::Ostra::Client
