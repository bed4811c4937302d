#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_social/season/ui_battle_season_store_window.h"
#include "client/ui_social/season/ui_battle_season_window.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::TryFindShown;
using ServerSeason = MetaSeasonsListResponse::BattleSeason;

// A player who has reached the season, all by touch, with the server's account looked at after each step.
struct SeasonJourney : GameTest {
    int Stored(MoneyType type) const {
        const LocalServer::Account account = server.Stored();
        const int* amount = account.model.money.Find(type);
        return amount ? *amount : 0;
    }
    ServerSeason Season() const { return server.Stored().seasons.begin()->second.state; }
    std::vector<int> Taken(const std::string& pass) const {
        for (const auto& held : Season().passes) {
            if (held.contentId == pass) return held.rewards;
        }
        return {};
    }
    static UIBattleSeasonWindow& Window() {
        return dynamic_cast<UIBattleSeasonWindow&>(
            *UISystem::Instance().TryGetInstance(UIWindowId::BattleSeasonWindow));
    }
    static UIBattleSeasonPositionView& Cell(int index, bool top) {
        UIBattleSeasonTupleView& column = *Window().SeasonView().ItemViews().at(index);
        return top ? column.TopPositionView() : column.BottomPositionView();
    }
    void WaitUntilIdle() {
        WaitFor("no spinner", [] { return TryFindShown("spinner") == nullptr; });
        StepFor(300ms);
    }
    // Taps a reward of the track and closes the reward window that it brings.
    void Take(int index, bool top) {
        WaitUntilIdle();
        finger.Tap(Cell(index, top).ActionButton());
        WaitForWindow(UIWindowId::RewardWindow);
        finger.Tap("closeButton");
        WaitFor("the reward to close", [] { return !IsOpen(UIWindowId::RewardWindow); });
        WaitUntilIdle();
    }
    // The lobby's start-up, and whether it brought the season's invitation.
    bool ComeBackToTheLobby() {
        Quit();
        Launch();
        bool invited = false;
        int framesOnTop = 0;
        WaitFor("the lobby's popups", [&] {
            invited = invited || IsOpen(UIWindowId::BattleSeasonIncentiveWindow);
            // The daily gifts and the marathon come first; a frame passes between two popups.
            const auto top = TopWindow();
            if (!invited && (top == UIWindowId::IndividualMarathonWindow || top == UIWindowId::MarathonWindow))
                PassPopup();
            const bool inLobby = State() == GameStateType::Meta && top == UIWindowId::MainWindow;
            framesOnTop = inLobby ? framesOnTop + 1 : 0;
            return invited || framesOnTop > 3;
        });
        return invited;
    }
};

TEST_F(SeasonJourney, FreeRewardsAPassABoostAndTheSeasonStore) {
    StartInLobby();
    server.Edit([](LocalServer::Account& account) {
        account.model.level = 4;
        account.model.money[MoneyType::Gold] = 2000;
    });

    // The season opens at this level: the lobby invites the player once, and the invitation leads to the season.
    ASSERT_TRUE(ComeBackToTheLobby());
    WaitForWindow(UIWindowId::BattleSeasonIncentiveWindow);
    finger.Tap("actionButton");
    WaitForWindow(UIWindowId::BattleSeasonWindow);
    WaitUntilIdle();
    server.Edit([](LocalServer::Account& account) { account.seasons.begin()->second.state.progress = 100; });
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
    WaitFor("the season's button", [] { return FindShown("battleSeasonWidget/actionButton").IsInteractable(); });
    finger.Tap("battleSeasonWidget/actionButton");
    WaitForWindow(UIWindowId::BattleSeasonWindow);

    // The basic pass's rewards that the progress has reached, each held once.
    const int silver = Stored(MoneyType::Silver);
    Take(0, true);
    EXPECT_THAT(Taken("pass_basic"), testing::ElementsAre(0));
    EXPECT_EQ(Stored(MoneyType::Silver), silver + 200);
    Take(1, true);
    EXPECT_THAT(Taken("pass_basic"), testing::ElementsAre(0, 1));
    EXPECT_EQ(Stored(MoneyType::Silver), silver + 200);
    // Not reached yet: a press only shows it.
    finger.Tap(Cell(2, true).ActionButton());
    WaitUntilIdle();
    EXPECT_FALSE(IsOpen(UIWindowId::RewardWindow));
    EXPECT_THAT(Taken("pass_basic"), testing::ElementsAre(0, 1));

    // The premium pass, then its second reward.
    finger.Tap("upgradeView/actionButton");
    WaitForWindow(UIWindowId::BattleSeasonBuyWindow);
    finger.Tap("premiumPassView/actionButton");
    WaitForWindow(UIWindowId::BattleSeasonWindow);
    WaitUntilIdle();
    ASSERT_EQ(Season().passes.size(), 2U);
    EXPECT_EQ(Season().passes.back().contentId, "pass_premium");
    EXPECT_EQ(Stored(MoneyType::Gold), 1600);
    Take(1, false);
    EXPECT_THAT(Taken("pass_premium"), testing::ElementsAre(1));
    EXPECT_EQ(Stored(MoneyType::Gold), 1625);

    // A stage's boost for gold brings the next reward within reach.
    finger.Tap("boostView/priceButton");
    WaitUntilIdle();
    EXPECT_EQ(Season().progress, 190);
    EXPECT_EQ(Stored(MoneyType::Gold), 1550);
    EXPECT_EQ(Cell(2, true).Position().GetState(), BattlePassPositionState::Available);
    Take(2, true);
    EXPECT_THAT(Taken("pass_basic"), testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(Stored(MoneyType::Silver), silver + 500);

    // At the last stage a boost buys season points, which the season's store takes.
    server.Edit([](LocalServer::Account& account) { account.seasons.begin()->second.state.progress = 2030; });
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
    finger.Tap("battleSeasonWidget/actionButton");
    WaitForWindow(UIWindowId::BattleSeasonWindow);
    WaitUntilIdle();
    finger.Tap("boostView/priceButton");
    WaitUntilIdle();
    EXPECT_EQ(Season().progress, 2030 + 210);
    finger.Tap("seasonMoneyView/bankButton");
    WaitForWindow(UIWindowId::BattleSeasonStoreWindow);
    WaitUntilIdle();
    const auto& store = dynamic_cast<const UIBattleSeasonStoreWindow&>(
        *UISystem::Instance().TryGetInstance(UIWindowId::BattleSeasonStoreWindow));
    const int silverBefore = Stored(MoneyType::Silver);
    finger.Tap(store.Cards().front()->ActionButton());
    WaitUntilIdle();
    EXPECT_THAT(Season().battleStoreItems, testing::ElementsAre("season_shop_silver"));
    EXPECT_EQ(Season().progress, 2030 + 210 - 200);
    EXPECT_EQ(Stored(MoneyType::Silver), silverBefore + 3000);
    // Bought: it is not sold twice.
    EXPECT_FALSE(store.Cards().front()->ActionButton().IsShown());

    finger.Tap("backButton");
    WaitForWindow(UIWindowId::BattleSeasonWindow);
    WaitUntilIdle();
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);

    // The invitation came once.
    EXPECT_FALSE(ComeBackToTheLobby());
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
