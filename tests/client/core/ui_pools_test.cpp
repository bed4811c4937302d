/*
 * Checks, in the running game, that the view pools are full once the lobby is reached and that an
 * open window's list borrows its rows from them. The idle count is read before, during and after
 * the window is open, so a row that is built apart or not given back shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include "client/core/ui_framework/ui_pool_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/ui_social/progress/ui_tasks_view.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "engine/scene/node.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using UIPools = GameTest;

// Loading fills every pool, and a list rents its rows from the pool and gives them back, building none of its own.
TEST_F(UIPools, LoadingFillsEachPoolAndAListRentsFromItAndGivesBack) {
    StartInLobby();
    UIPoolSystem& pools = UIPoolSystem::Instance();
    EXPECT_EQ(pools.UITaskViewPool.IdleCount(), 30);
    EXPECT_EQ(pools.UIMarathonBonusViewPool.IdleCount(), 30);
    EXPECT_EQ(pools.UILeagueRatingPool.IdleCount(), 30);
    EXPECT_EQ(pools.UILeagueLeaguePool.IdleCount(), 15);
    EXPECT_EQ(pools.UILeagueFamePool.IdleCount(), 15);
    EXPECT_EQ(pools.UIContractRewardPool.IdleCount(), 30);

    UIStack::Instance().Open<UITasksWindow>(false);
    WaitForWindow(UIWindowId::TasksWindow);
    // The spinner goes when the list has arrived; rows counted earlier could be missing.
    WaitFor("the list", [] { return !Testing::TryFindShown("spinner"); });
    const int rows = std::ssize(Testing::FindShown("tasksView").GetNode().Get<UITasksView>()->Rows());
    // With no rows the next check would compare 30 with 30 and prove nothing.
    ASSERT_GT(rows, 0);
    EXPECT_EQ(pools.UITaskViewPool.IdleCount(), 30 - rows);
    // Leaving the window must return every row, which brings the count back to 30.
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_EQ(pools.UITaskViewPool.IdleCount(), 30);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
