// The reward of a battle doubled by a video in the reward window: the level that the doubled experience reaches is
// granted before the lobby; a video whose report the server refuses, closed early or cut off by the game's end is told,
// doubles nothing, and is offered again while the server holds the battle undoubled.
#include <gmock/gmock.h>

#include "client/core/content/content_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "common/content/progression_content.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/device/key_value_store.h"
#include "local_server/accounts/account.h"
#include "tests/support/battle_outcome.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

class DoubledReward : public GameTest {
protected:
    MetaModel& User() const { return System<MetaModel>(); }

    // Of the reward window that is open.
    static int EarnedExperience() {
        return std::stoi(ReplaceAll(ShownText("experience/actualLabel"), " ", "").substr(1));
    }

    void SetExperience(int experience) {
        server.Edit([experience](LocalServer::Account& account) { account.model.experience = experience; });
        User().UserExperience.Set(experience);
    }

    void WatchTheOfferedVideo() {
        finger.Tap(FindShown("takeButton"));
        WaitForWindow(UIWindowId::AdvertPopupWindow);
        finger.Tap("actionButton");
    }
};

TEST_F(DoubledReward, ALevelThatTheDoublingReachesIsGrantedBeforeTheLobby) {
    StartInLobby();
    ReachLevel(2);
    ReturnFromVictory(*this, 0);
    const int earned = EarnedExperience();
    finger.Tap(FindShown("closeButton"));
    WaitForLobby();

    // The battle stops short of the next level, and its doubling passes it.
    const int nextLevel = GetContent<LevelContentDataCollection>().GetLevelByIndex(3).exp;
    SetExperience(nextLevel - earned - earned / 2);
    ReturnFromVictory(*this, 0);
    ASSERT_EQ(EarnedExperience(), earned);
    EXPECT_EQ(server.Stored().model.level, 2);
    WatchTheOfferedVideo();
    WaitForWindow(UIWindowId::LevelUpWindow, 60s);
    EXPECT_EQ(User().UserLevel.Get(), 3);
    EXPECT_EQ(server.Stored().model.level, 3);
    EXPECT_EQ(server.Stored().model.experience, nextLevel + earned / 2 + earned % 2);
    finger.Tap(FindShown("takeButton"));
    WaitForLobby();
    EXPECT_TRUE(System<FeatureHighlighterSystem>().CheckUsability(FeatureType::Friends));
}

TEST_F(DoubledReward, AVideoThatTheServerRefusesIsToldAndDoublesNothing) {
    WritePrivateFile(dataFolder.Path / "settings.json",
                     ToJson(GameConstants{.MasterPort = server.Port(), .OutsideReportSecret = "not the secret"}));
    StartInLobby();
    ReachLevel(2);
    ReturnFromVictory(*this, 0);
    const int experience = User().UserExperience.Get();
    WatchTheOfferedVideo();
    WaitForWindow(UIWindowId::InfoMessageWindow, 60s);
    EXPECT_THAT(ShownText("bodyText"), testing::HasSubstr("OutsideReportSecret"));
    finger.Tap("positiveButton");
    // The server still holds the battle undoubled: the window stays, offering the video again, and closes at its cross.
    WaitForWindow(UIWindowId::BattleRewardWindow);
    finger.Tap(FindShown("closeButton"));
    WaitForLobby();
    EXPECT_EQ(User().UserExperience.Get(), experience);
    EXPECT_TRUE(server.Stored().undoubledBattle.has_value());
    TakeErrors();
}

// A video closed before its end doubles nothing, and says so; the window offers it again, and the one watched to its
// end doubles the battle once.
TEST_F(DoubledReward, AVideoClosedEarlyIsToldAndOfferedAgain) {
    StartInLobby();
    ReachLevel(2);
    ReturnFromVictory(*this, 0);
    const int experience = server.Stored().model.experience;
    const int earned = EarnedExperience();
    WatchTheOfferedVideo();
    WaitFor("the video", [] { return TryFindShown("test_close") != nullptr; });
    finger.Tap("test_close");
    WaitFor(
        "word of the undoubled reward",
        [] {
            return TryFindShown("doubleHint") && ShownText("doubleHint") ==
                                                     "The video did not double the reward. Take it to watch the video "
                                                     "again, or close to keep the reward as it is";
        },
        30s);
    ASSERT_TRUE(IsOpen(UIWindowId::BattleRewardWindow));
    EXPECT_EQ(server.Stored().model.experience, experience);
    WaitFor("the video's offer to close", [] { return !TryFindShown("fadeButton"); });
    WatchTheOfferedVideo();
    WaitForLobby();
    EXPECT_EQ(server.Stored().model.experience, experience + earned);
    EXPECT_FALSE(server.Stored().undoubledBattle.has_value());
    TakeErrors();
}

// The game ends while the doubling video plays: the next start says that the reward was not doubled and offers the
// video again; watched, it doubles the battle that the server still holds, once.
TEST_F(DoubledReward, AVideoCutOffByTheGameEndingIsOfferedAgainAtTheNextStart) {
    StartInLobby();
    ReachLevel(2);
    ReturnFromVictory(*this, 0);
    const int experience = server.Stored().model.experience;
    const int earned = EarnedExperience();
    WatchTheOfferedVideo();
    WaitFor("the video", [] { return TryFindShown("test_close") != nullptr; });
    Quit();
    ASSERT_TRUE(server.Stored().undoubledBattle.has_value());

    Launch();
    WaitForWindow(UIWindowId::InfoMessageWindow, 60s);
    EXPECT_EQ(ShownText("bodyText"),
              "The video that was to double your last battle's reward did not finish. Watch it "
              "again to double the reward");
    finger.Tap("positiveButton");
    WaitForWindow(UIWindowId::AdvertPopupWindow);
    finger.Tap("actionButton");
    WaitFor("the doubling", [this] { return !server.Stored().undoubledBattle.has_value(); }, 60s);
    WaitForLobby();
    EXPECT_EQ(server.Stored().model.experience, experience + earned);

    // Once: the next start has nothing to offer.
    Quit();
    Launch();
    WaitForLobby();
    EXPECT_FALSE(IsOpen(UIWindowId::AdvertPopupWindow));
    EXPECT_EQ(server.Stored().model.experience, experience + earned);
    TakeErrors();
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
