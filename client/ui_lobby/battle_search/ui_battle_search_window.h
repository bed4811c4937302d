// Shown while the matchmaker looks for a battle: how long that has taken, how full the queue is, and a way out.
#pragma once

#include <functional>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

class UIBattleSearchWindowModel final : public UIWindowModelBase {
public:
    UIBattleSearchWindowModel(IGameSystemLocator& locator, std::function<void()> cancelSearchingCallback);

    const Client::MetaModel& MetaModel;
    // The number of players in the queue.
    const Subject<int>& MatchmakerCounterChanged;

    void CancelSearching() const { cancelSearchingCallback(); }

private:
    std::function<void()> cancelSearchingCallback;
};

class UIBattleSearchWindow final : public UIWindow<UIBattleSearchWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleSearchWindow;
    static constexpr std::string_view Layout = "windows/battle_search";
    static constexpr int TutorialUntilLevel = 3;

    void OnBack() override {}

private:
    void OnWindowOpen(UIBattleSearchWindowModel& model) override;
    void OnSearchTimerTick();
    void OnMatchmakerCounterChanged(int count);
    void InitializeSplashes(int userLevel);

    ui::Text& timerText = Find<ui::Text>("timerText");
    ui::Text& counterText = Find<ui::Text>("counterText");
    ui::Button& cancelButton = Find<ui::Button>("cancelButton");
    ui::Element& tutorial = Find("tutorial");
    std::array<ui::Element*, 2> randomSplashes{&Find("desertSplash"), &Find("harborSplash")};
    double startTime = 0;
};

}  // namespace Tavrin::Ostra::Client
