// The reward of a battle doubled by a video in the reward window: the level that the doubled experience reaches is
// granted before the lobby, and a video whose report the server refuses is told and doubles nothing.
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
    WaitFor(
        "word of the refusal",
        [] {
            return TryFindShown("messageText") &&
                   ShownText("messageText") == "The video's reward did not go through: nothing was credited";
        },
        60s);
    WaitForLobby();
    EXPECT_EQ(User().UserExperience.Get(), experience);
    EXPECT_TRUE(server.Stored().undoubledBattle.has_value());
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
