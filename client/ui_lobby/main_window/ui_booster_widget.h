// Says whether the player's booster is running, and for how long.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIBoosterWidget final : public ui::View {
public:
    void Init(const MetaModel& metaModel, const TimeSystem& timeSystem);
    void Deinit() { disposables.Clear(); }

private:
    void ShowTimeLeft(std::int64_t milliseconds);

    ui::Text& boosterText = Find<ui::Text>("boosterText");
    ui::Image& boosterIcon = Find<ui::Image>("boosterIcon");
    DisposableGroup disposables;
};

}  // namespace Tavrin::Ostra::Client
