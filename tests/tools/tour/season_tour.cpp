// The battle season: the lobby's button, the track at its start, midway with a pass and at its end, the passes on
// sale and the invitation, on the three screens in both languages.
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/ui_social/season/ui_battle_season_buy_windows.h"
#include "client/ui_social/season/ui_battle_season_window.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {
namespace {

struct SeasonTour : Tour {
    // Far enough on for the season to be open.
    void StartInSeason() {
        StartInLobby();
        server.Edit([](LocalServer::Account& account) {
            account.model.level = 4;
            account.model.money[MoneyType::Gold] = 2000;
        });
        System<MetaModel>().UserLevel.Set(4);
        MarkEarlierFeaturesSeen(*this, 4);
        System<MetaModel>().Money.Set(MoneyType::Gold, 2000);
    }
    // The season's record on the server: its progress, the pass bought on top of the basic one and what is taken.
    void SetSeason(int progress, const std::string& pass, std::vector<int> taken) {
        server.Edit([&](LocalServer::Account& account) {
            for (auto& [id, season] : account.seasons) {
                auto& state = season.state;
                state.progress = progress;
                state.passes.front().rewards = taken;
                state.passes.resize(1);
                if (!pass.empty()) state.passes.push_back({pass, taken});
            }
        });
    }
    void OpenSeason() {
        UIStack::Instance().Open<UIBattleSeasonWindow>();
        WaitForWindow(UIWindowId::BattleSeasonWindow);
        WaitUntilIdle();
    }
    void WaitUntilIdle() {
        WaitFor("the window to be idle", [] { return Testing::TryFindShown("spinner") == nullptr; });
        StepFor(300ms);
    }
};

TEST_P(SeasonTour, Season) {
    StartInSeason();
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitFor("the season's button", [] {
        const ui::Element* button = Testing::TryFindShown("battleSeasonWidget/actionButton");
        return button && button->IsInteractable();
    });
    Photograph("MainWindow_season");

    OpenSeason();
    Photograph("BattleSeasonWindow_start");
    {
        // As while a reward is being taken.
        const auto model = UIStack::Instance().Open<UIBattleSeasonWindow>();
        WaitForWindow(UIWindowId::BattleSeasonWindow);
        WaitUntilIdle();
        const auto busy = model->Busy();
        Step(2);
        Photograph("BattleSeasonWindow_busy");
    }
    SetSeason(700, "pass_premium", {0, 1, 2});
    OpenSeason();
    Photograph("BattleSeasonWindow_premium");
    SetSeason(2400, "pass_ultra", {});
    OpenSeason();
    Photograph("BattleSeasonWindow_complete");

    UIStack::Instance().Open<UIBattleSeasonBuyWindow>(
        *dynamic_cast<const UIBattleSeasonWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::BattleSeasonWindow))
             .ActiveSeason());
    WaitForWindow(UIWindowId::BattleSeasonBuyWindow);
    Photograph("BattleSeasonBuyWindow_ultra");
    SetSeason(0, "", {});
    OpenSeason();
    finger.Tap("upgradeView/actionButton");
    Photograph(UIWindowId::BattleSeasonBuyWindow);

    UISystem::Instance().Open<UIBattleSeasonIncentiveWindow>(std::shared_ptr<UIQueue>());
    Photograph(UIWindowId::BattleSeasonIncentiveWindow);
    finger.Back();

    // The season has run out: the window says so over the lobby.
    server.Clock.Advance(std::chrono::days(60));
    System<TimeSystem>().SyncTime(server.Clock.Now());
    UIStack::Instance().Open<UIBattleSeasonWindow>();
    WaitForWindow(UIWindowId::BattleSeasonWindow);
    WaitForWindow(UIWindowId::MainWindow);
    Photograph("MainWindow_seasonOver");
}

INSTANTIATE_TEST_SUITE_P(, SeasonTour, testing::ValuesIn(Tour::EveryScreenInBothLanguages()), Tour::ScreenName);

}  // namespace
}  // namespace Tavrin::Ostra::Client
