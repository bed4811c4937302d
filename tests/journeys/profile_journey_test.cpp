// A player's way through the profile, the league and the ratings, by touch, against the real local server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "common/meta_records/meta_api.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/device/key_value_store.h"
#include "engine/ui/widgets/toggle.h"
#include "local_server/accounts/account.h"
#include "tests/support/battle_outcome.h"
#include "tests/support/rivals.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

constexpr std::chrono::milliseconds RatingPeriod{604'800'000};

struct ProfileJourney : GameTest {
    MetaModel& User() const { return System<MetaModel>(); }
    LocalServer::Account Account() const { return server.Stored(User().Index); }

    void WaitUntilIdle() {
        WaitFor("the window to be free", [] { return !TryFindShown("spinner"); });
    }
    void TapTab(std::string_view switcher, std::size_t tab) {
        finger.Tap(*FindShown(switcher).Children().at(tab));
        Step(3);
    }
    void OpenProfile() {
        StepFor(400ms);
        finger.Tap("profileButton");
        WaitForWindow(UIWindowId::ProfileWindow);
        WaitUntilIdle();
    }
    int Gold() const { return Account().model.money.ValueOr(MoneyType::Gold, 0); }

    // Takes each prize window of the lobby's queue until the lobby has settled; any other popup is closed.
    int TakePrizes() {
        int prizes = 0;
        for (;;) {
            int framesOnTop = 0;
            WaitFor(
                "a prize or the lobby",
                [&] {
                    if (TopWindow() == UIWindowId::RatingRewardWindow) return true;
                    const bool settled = TopWindow() == UIWindowId::MainWindow && !IsOpen(UIWindowId::LoadingWindow);
                    framesOnTop = settled ? framesOnTop + 1 : 0;
                    if (!settled && !IsOpen(UIWindowId::LoadingWindow)) finger.Back();
                    return framesOnTop > 90;
                },
                60s);
            if (TopWindow() != UIWindowId::RatingRewardWindow) return prizes;
            WaitForWindow(UIWindowId::RatingRewardWindow);
            finger.Tap("takeButton");
            ++prizes;
            WaitFor("the prize to close", [] { return !IsOpen(UIWindowId::RatingRewardWindow); });
        }
    }

    void Reenter() {
        LoadingScreen::Show("Loading");
        Machine().ChangeState(GameStateType::Meta, BattleToMetaStateDataContainer{});
    }
};

TEST_F(ProfileJourney, AccountHistoryLeagueAndRatingPrize) {
    PlayRivals(*this, {{"Vortex", 6, 1, 12}, {"Lynx", 2, 2, 5}});
    StartInLobby();
    ReportBattles(*this, 1, 1, 7);
    ReturnFromVictory(*this, 7);
    WaitForLobby();

    // The general figures are the server's.
    OpenProfile();
    const auto figures = Account().model.statistics;
    EXPECT_EQ(ShownText("userKDRatioText"), FormatNumber(static_cast<double>(figures.kills) / figures.deaths, "0.0"));
    EXPECT_EQ(ShownText("userWLRatioText"), "2.0");

    // The history lists the server's battles.
    TapTab("categorySwitcher", 2);
    WaitUntilIdle();
    EXPECT_EQ(FindShown("historyViewAnchor").Children().size(), Account().history.size());

    // A social account is bound; a second player who binds it is asked which account to keep, and keeps the first.
    TapTab("categorySwitcher", 3);
    finger.Tap("fbToggle");
    WaitUntilIdle();
    const std::string first = User().UserId.Get();
    const int firstIndex = User().Index;
    ASSERT_FALSE(Account().model.facebook.empty());
    finger.Tap("logoutButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    finger.Tap("positiveButton");
    WaitForWindow(UIWindowId::LoginWindow);
    finger.Tap("guestButton");
    WaitForLobby();
    EXPECT_NE(User().UserId.Get(), first);

    OpenProfile();
    TapTab("categorySwitcher", 3);
    finger.Tap("fbToggle");
    WaitForWindow(UIWindowId::ChooseAccountWindow);
    finger.Tap("bindedUser/actionButton");
    WaitForLobby();
    EXPECT_EQ(User().UserId.Get(), first);
    EXPECT_EQ(User().Index, firstIndex);

    // Unbound again, the account keeps its own login only.
    OpenProfile();
    TapTab("categorySwitcher", 3);
    finger.Tap("fbToggle");
    WaitUntilIdle();
    EXPECT_TRUE(Account().model.facebook.empty());
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    // The league, from the lobby's button and from its progress view, with each of its tabs; it opens at the third
    // level.
    ReachLevel(2);
    StepFor(400ms);
    finger.Tap("leagueButton");
    WaitForWindow(UIWindowId::LeagueWindow);
    WaitUntilIdle();
    TapTab("switcher", 2);
    EXPECT_EQ(ShownText("famePage/viewAnchor/nicknameText"), "Vortex");
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);
    finger.Tap("leagueProgressView/actionButton");
    WaitForWindow(UIWindowId::LeagueWindow);
    WaitUntilIdle();
    TapTab("switcher", 1);
    EXPECT_TRUE(TryFindShown("ratingPage/viewAnchor"));
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    // The victory that raises the stage is announced after the battle.
    const int stageBefore = Account().model.league.stageIndex;
    ReturnFromVictory(*this, 9);
    WaitFor("the league progress", [this] {
        if (TopWindow() == UIWindowId::LeagueProgressWindow) return true;
        finger.Back();
        return false;
    });
    EXPECT_GT(Account().model.league.stageIndex, stageBefore);
    WaitForLobby();

    // The prizes won in the period that has ended are each shown once, and paid once.
    server.Clock.Advance(RatingPeriod);
    const int gold = Gold();
    Reenter();
    const int prizes = TakePrizes();
    EXPECT_GE(prizes, 1);
    EXPECT_EQ(Gold(), gold + prizes * 100);
    Reenter();
    EXPECT_EQ(TakePrizes(), 0);
    EXPECT_EQ(Gold(), gold + prizes * 100);
}

// The social login of this device belongs to another account already; whichever the player keeps, a refused choice
// leaves the player in the profile, logged in as before, and free to choose again.
TEST_F(ProfileJourney, ARefusedAccountChoiceLeavesThePlayerInTheProfileAsBefore) {
    StartInLobby();
    const std::string own = User().UserId.Get();
    const std::string other =
        Json::Parse(server.Running().Meta().Answer({"/api/register", "", "{}"}).Body)["userId"].AsString();
    server.Edit([](LocalServer::Account& account) { account.model.facebook = "social-login-of-the-device"; },
                server.Stored().model.index);
    Loop::Service<KeyValueStore>().SetString("localSocialIdentity", "social-login-of-the-device");

    OpenProfile();
    for (const char* choice : {"targetUser/actionButton", "bindedUser/actionButton"}) {
        SCOPED_TRACE(choice);
        TapTab("categorySwitcher", 3);
        finger.Tap("fbToggle");
        WaitForWindow(UIWindowId::ChooseAccountWindow);
        server.Disturb(MetaApiChoose, {.Status = 503});
        finger.Tap(choice);
        StepFor(2s);
        ASSERT_EQ(TopWindow(), UIWindowId::ProfileWindow);
        EXPECT_EQ(User().UserId.Get(), own);
        TapTab("categorySwitcher", 3);
        EXPECT_FALSE(dynamic_cast<ui::Toggle&>(FindShown("fbToggle")).IsOn.Get());
    }

    finger.Tap("fbToggle");
    WaitForWindow(UIWindowId::ChooseAccountWindow);
    finger.Tap("bindedUser/actionButton");
    WaitForLobby();
    EXPECT_EQ(User().UserId.Get(), other);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
