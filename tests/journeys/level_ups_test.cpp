// The levels a player reaches come back to him one window each, in order, under their own numbers: those the battle
// reached over its reward window's bar, those the server still held from before the battle with them, and those of a
// visit that has no reward window. And what a player learns of a battle that paid him nothing.
#include <gmock/gmock.h>

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_social/profile/ui_levelup_window.h"
#include "common/content/progression_content.h"
#include "local_server/accounts/account.h"
#include "tests/support/battle_outcome.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::ShownText;
using Testing::TryFindShown;

class LevelUps : public GameTest {
protected:
    LevelUps() { StartInLobby(); }

    MetaModel& User() const { return System<MetaModel>(); }
    static int ExperienceOfLevel(int index) {
        return GetContent<LevelContentDataCollection>().GetLevelByIndex(index).exp;
    }

    // As a task's reward leaves it: the server grants the levels it passes only when the lobby asks.
    void SetExperience(int experience) {
        server.Edit([experience](LocalServer::Account& account) { account.model.experience = experience; });
        User().UserExperience.Set(experience);
    }

    void WaitForLevelWindow(const std::string& level) {
        WaitFor("the window of " + level, [&level] {
            return IsOpen(UIWindowId::LevelUpWindow) && TryFindShown("levelText") && ShownText("levelText") == level;
        });
    }
};

TEST_F(LevelUps, EachLevelOfABattleComesOnceInOrderAndOneTakeThenTakesTheReward) {
    ReachLevel(1);
    // Level 3 is passed already, and the battle passes level 4.
    SetExperience(ExperienceOfLevel(3) - 1);
    ReturnFromVictory(*this, 0);

    WaitFor("the first level's window", [] { return IsOpen(UIWindowId::LevelUpWindow); });
    StepFor(100ms);
    // A press that lands as the window pops in was meant for the take button of the reward window beneath, at the
    // same place.
    ui::Element& take = UISystem::Instance().TryGetInstance(UIWindowId::LevelUpWindow)->Root().Find("takeButton");
    finger.PressAt(take.ScreenRect().Center());
    finger.Lift();
    StepFor(300ms);
    ASSERT_TRUE(IsOpen(UIWindowId::LevelUpWindow));
    EXPECT_EQ(ShownText("levelText"), "Level 3");
    EXPECT_TRUE(TryFindShown("additionalPart"));
    finger.Tap("takeButton");

    WaitForLevelWindow("Level 4");
    StepFor(300ms);
    finger.Tap("takeButton");
    WaitFor("the bar on the new level", [] {
        return !IsOpen(UIWindowId::LevelUpWindow) && TopWindow() == UIWindowId::BattleRewardWindow &&
               ShownText("currentLevelLabel") == "Level 4";
    });
    EXPECT_EQ(server.Stored().model.level, 3);

    StepFor(300ms);
    finger.Tap("takeButton");
    WaitFor("the video's offer, or the lobby",
            [] { return IsOpen(UIWindowId::AdvertPopupWindow) || !IsOpen(UIWindowId::BattleRewardWindow); });
    if (IsOpen(UIWindowId::AdvertPopupWindow)) {
        StepFor(300ms);
        finger.Back();
    }
    WaitFor("the reward window to close", [] { return !IsOpen(UIWindowId::BattleRewardWindow); });
    EXPECT_FALSE(IsOpen(UIWindowId::LevelUpWindow));
}

TEST_F(LevelUps, ALevelOfAVisitWithoutARewardWindowComesOnItsOwnAndALeaverIsToldHeEarnedNothing) {
    ReachLevel(1);
    SetExperience(ExperienceOfLevel(2) + 10);
    LoadingScreen::Show("Loading");
    Machine().ChangeState(GameStateType::Meta, BattleToMetaStateDataContainer{.IsBattleFinished = false});

    WaitFor("the word of the battle left", [] {
        return TryFindShown("messageText") &&
               ShownText("messageText") == "You left the battle before its end, so it pays nothing";
    });
    WaitForLevelWindow("Level 3");
    EXPECT_EQ(User().UserLevel.Get(), 2);
    EXPECT_FALSE(IsOpen(UIWindowId::BattleRewardWindow));
    StepFor(300ms);
    finger.Tap("takeButton");
    WaitFor("the level's window to close", [] { return !IsOpen(UIWindowId::LevelUpWindow); });
}

// The room server ends his link and refuses him back, which the battle takes for a lost connection; the lobby knows
// better from the result.
TEST_F(LevelUps, AFighterDroppedForIdlingIsToldWhyAndNothingOfTheConnection) {
    ReachLevel(1);
    server.Edit([](LocalServer::Account& account) {
        account.unclaimedResult = MetaBattleResultResponse::BattleResultBody{
            ._id = "dropped", .statistics = account.model.statistics, .droppedForIdling = true};
    });
    LoadingScreen::Show("Loading");
    Machine().ChangeState(GameStateType::Meta, BattleToMetaStateDataContainer{.IsInternetError = true});

    WaitFor("the word of the drop", [] {
        return TryFindShown("messageText") &&
               ShownText("messageText") ==
                   "You were sent out of the battle after a minute without moving or firing, so it pays nothing";
    });
    StepFor(1s);
    EXPECT_FALSE(IsOpen(UIWindowId::InfoMessageWindow)) << "No word of a connection that did not fail.";
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
