// A new player's first session, from the login window to the next start of the game.
#include <gmock/gmock.h>

#include "client/meta_client/model/meta_model.h"
#include "engine/math/random.h"
#include "tests/support/tutorial_fixture.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::ShownText;
using Testing::TryFindShown;

// Drives the game the way a player does, by taps on shown elements and by movement in the range,
// and reads the account straight from the client's own MetaModel to check what the windows say.
class NewPlayer : public TutorialFixture {
protected:
    MetaModel& User() const { return System<MetaModel>(); }
    int Gold() const { return User().GetMoneyAmount(MoneyType::Gold); }
    int Silver() const { return User().GetMoneyAmount(MoneyType::Silver); }

    // Waits for the element to exist and then steps another half second before the tap, so finding
    // it is not taken as enough to tap it. The id doubles as the label of the wait.
    void TapWhenShown(std::string_view id) {
        WaitFor(id, [id] { return TryFindShown(id) != nullptr; });
        StepFor(500ms);
        finger.Tap(id);
    }

    // The order matters: the model must exist before it is read, every waypoint is walked through
    // before the first shot, and the return to the Meta state is what proves the tutorial
    // complete.
    void PlayTheTutorial() {
        WaitFor("the range", [&] { return Model() != nullptr; });
        StepFor(1s);
        TurnToward(Self(), {5, 1.6F, 10});
        for (const auto& wayPoint : Stage::Find<BattleGeometryContainerTutorial>()->WayPoints) {
            WalkThrough(wayPoint->GetNode());
        }
        for (const auto& target : Model()->EnemyPlayers) ShootDown(*target);
        WaitForState(GameStateType::Meta);
    }

    void FightToTheEnd() {
        WaitFor("the battlefield", [&] { return CurrentBattle(*this) != nullptr; });
        // The reference is bound only after the first wait has shown that a battle exists. The
        // autopilot lives until this method returns, so it plays through the whole of the last
        // wait.
        RoomBattle& battle = *CurrentBattle(*this);
        WaitFor("the end of the countdown", [&] { return !TopWindow(); });
        const Autopilot pilot(battle);
        WaitFor("the end of the battle", [&] { return battle.Model->Room.HasBattleFinished.Get(); }, 310s);
    }

    // What the player sees of the account in the lobby, and what stands behind it.
    auto Possessions() const {
        std::vector<std::string> labels;
        for (const char* id : {"nickText", "levelText", "goldView/currencyText", "silverView/currencyText",
                               "armorView/amountText", "medkitView/amountText", "grenadeView/amountText"}) {
            labels.push_back(ShownText(id));
        }
        // The tuple holds its own copies, so a result kept from earlier can be compared with a
        // later one after the account has changed, or after the client has been restarted.
        return std::tuple(labels, User().UserExperience.Get(), User().CustomizationModel.ActiveItems);
    }
};

TEST_F(NewPlayer, LearnsFightsIsRewardedAndFindsEverythingKeptAfterARestart) {
    Random::Seed(1);
    StartAsNewPlayer();
    PlayTheTutorial();
    // Read after the tutorial, so that silver gained there cannot satisfy the later check, which
    // is about the battle.
    const int silverAtFirst = Silver();

    TapWhenShown("tutorialButton");
    FightToTheEnd();
    TapWhenShown("leaveButton");
    WaitForWindow(UIWindowId::BattleRewardWindow);
    // The label shows what the battle gave, the model holds the total. They agree only because
    // this is the account's first experience: a gain of 40 on top of 0 reads "+40".
    EXPECT_EQ(ShownText("experience/actualLabel"), "+" + std::to_string(User().UserExperience.Get()));
    WaitForWindow(UIWindowId::LevelUpWindow);
    EXPECT_EQ(ShownText("levelText"), "Level 2");
    TapWhenShown("takeButton");
    TapWhenShown("closeButton");
    WaitForLobby();
    EXPECT_GT(Silver(), silverAtFirst);
    // The level reached opens the tasks or the league, and the lobby's tutorial leads there once.
    ASSERT_THAT(User().UserLevel.Get(), testing::AnyOf(1, 2));
    TapWhenShown("tutorialButton");
    WaitForWindow(User().UserLevel.Get() == 1 ? UIWindowId::TasksWindow : UIWindowId::LeagueWindow);
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    // Compared as a whole, so a change in any label, the experience or the active items counts as
    // the chest's gift, whichever it was.
    const auto beforeChest = Possessions();
    TapWhenShown("chestWidget/actionButton");
    WaitFor("the chest to ask for an advert", [] { return TryFindShown("chestWidget/watchableText") != nullptr; });
    EXPECT_NE(Possessions(), beforeChest);

    // Taken after the chest, so gold found there is not counted as the advert's.
    const int goldBeforeAdvert = Gold();
    TapWhenShown("advertWidget/actionButton");
    WaitFor("the test advert", [] { return TryFindShown("test_close") != nullptr; });
    WaitForWindow(UIWindowId::RewardWindow);
    EXPECT_GT(Gold(), goldBeforeAdvert);
    TapWhenShown("closeButton");
    WaitForLobby();

    const auto kept = Possessions();
    // The client goes down before the server and comes up after it, so what the lobby shows next
    // has outlived both.
    Quit();
    server.Stop();
    server.Start();
    Launch();
    WaitForLobby();
    // The expectations below read the screen once and do not wait, hence the extra time for the
    // lobby to settle.
    StepFor(2s);
    EXPECT_EQ(Possessions(), kept);
    EXPECT_TRUE(TryFindShown("chestWidget/watchableText"));
    EXPECT_TRUE(TryFindShown("advertWidget/timerText"));
    EXPECT_FALSE(TryFindShown("tutorialButton"));
    EXPECT_EQ(server.RequestCount("/api/register"), 1);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
