#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_social/profile/ui_profile_window.h"
#include "client/ui_social/profile/ui_rating_window.h"
#include "engine/data/enum_names.h"
#include "tests/support/battle_outcome.h"
#include "tests/support/rivals.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

namespace {

void TapTab(GameTest& game, const char* switcher, std::size_t tab) {
    game.finger.Tap(*Testing::FindShown(switcher).Children().at(tab));
    game.StepFor(300ms);
}

// Closes the popups of the lobby's queue with the back key until that one is on top.
void BackUntil(GameTest& game, UIWindowId window) {
    game.WaitFor(EnumName(window), [&] {
        if (GameTest::TopWindow() == window) return true;
        game.finger.Back();
        return false;
    });
    game.WaitForWindow(window);
}

}  // namespace

// Other players fill the ratings, then the player wins the battle that raises the league stage.
TEST_P(Tour, ProfileAndLeague) {
    // Two of them have climbed to the next league: the hall of fame ranks every league, the player's own only his.
    std::vector<Rival> rivals = SomeRivals;
    rivals.push_back({"Ace_Hunter", 16, 1, 18});
    rivals.push_back({"Nightjar", 13, 2, 15});
    PlayRivals(*this, rivals);
    StartInLobby();
    Await(System<MetaSystem>().ChangeNickname("Sergeant_Pepper"));
    ReportBattles(*this, 2, 1, 7);
    ReturnFromVictory(*this, 12);
    BackUntil(*this, UIWindowId::LeagueProgressWindow);
    Photograph(UIWindowId::LeagueProgressWindow);
    BackUntil(*this, UIWindowId::LeagueWindow);
    StepFor(500ms);
    Photograph("LeagueWindowAfterBattle");
    WaitForLobby();
    Photograph("MainWindowWithLeague");

    finger.Tap("leagueProgressView/actionButton");
    WaitForWindow(UIWindowId::LeagueWindow);
    StepFor(500ms);
    for (const std::size_t tab : {0, 1, 2}) {
        TapTab(*this, "switcher", tab);
        Photograph("League" + std::to_string(tab));
    }
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    // A drawn team battle and a solo battle won, fought just before the last.
    server.Edit(
        [](LocalServer::Account& account) {
            const std::int64_t last = account.history.at(0).date;
            const auto fought = [&](const char* mode, std::int64_t before) {
                return MetaHistoryResponse::HistoryItem{.battleMode = mode,
                                                        .battleLocation = "location_desert",
                                                        .kills = 6,
                                                        .deaths = 4,
                                                        .assists = 2,
                                                        .experience = 160,
                                                        .money = {{MoneyType::Silver, 190}},
                                                        .isFinished = true,
                                                        .isVictory = before == 2,
                                                        .date = last - before * 60'000,
                                                        .isDraw = before == 1};
            };
            account.history.insert(account.history.begin() + 1, {fought("mode_team", 1), fought("mode_solo", 2)});
        },
        System<MetaModel>().Index);
    StepFor(400ms);
    finger.Tap("profileButton");
    WaitForWindow(UIWindowId::ProfileWindow);
    StepFor(500ms);
    Photograph("ProfileGeneral");
    TapTab(*this, "categorySwitcher", 2);
    Photograph("ProfileHistory");
    TapTab(*this, "categorySwitcher", 3);
    Photograph("ProfileAccount");
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    UIStack::Instance().Open<UIRatingWindow>(UIRatingWindowModel::CriteriaType::kills);
    WaitForWindow(UIWindowId::RatingWindow);
    StepFor(500ms);
    Photograph("RatingKills");
    finger.Tap("victoriesTab/activeButton");
    StepFor(300ms);
    Photograph("RatingVictories");
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    UISystem::Instance().Open<UIRatingRewardWindow>(*UIRatingWindowModel::GetUserReward(0));
    Photograph(UIWindowId::RatingRewardWindow);
}

// A new player: nothing fought, nothing rated, and a request that is still on its way.
TEST_P(Tour, ProfileOfANewPlayer) {
    StartInLobby();
    StepFor(400ms);
    finger.Tap("profileButton");
    WaitForWindow(UIWindowId::ProfileWindow);
    StepFor(500ms);
    Photograph("ProfileGeneralNew");
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);
    {
        const auto held = server.HoldReplies();
        UIStack::Instance().Open<UIProfileWindow>(UIProfileCategoryType::History, true);
        // Not settled: the request stays on its way while the window is drawn.
        for (int frame = 0; frame < 30; ++frame) loop.Step(FrameTime);
        Photograph("ProfileHistoryBusy");
    }
    WaitFor("the history", [] { return Testing::TryFindShown("noHistoryText") != nullptr; });
    Photograph("ProfileHistoryEmpty");
    UIStack::Instance().Open<UIProfileWindow>(UIProfileCategoryType::General, true);
    WaitForWindow(UIWindowId::ProfileWindow);
    StepFor(500ms);
    Photograph("ProfileNicknameHint");

    server.Disturb("/api/get_active_ratings", {.Status = 500});
    UIStack::Instance().Open<UIRatingWindow>(UIRatingWindowModel::CriteriaType::score);
    WaitForWindow(UIWindowId::RatingWindow);
    StepFor(500ms);
    Photograph("RatingRefused");
}

}  // namespace Tavrin::Ostra::Client
