// The report of a battle against bots is the client's alone: a server that fails the first posts still gets it, and
// pays the battle once; one that never takes it leaves the player told that the reward is lost.
#include <gmock/gmock.h>

#include <chrono>
#include <optional>

#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_lobby/battle_entry/battle_variants.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "common/content/battle_content.h"
#include "common/meta_records/meta_api.h"
#include "local_server/accounts/account.h"
#include "tests/support/battle_outcome.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::ShownText;
using Testing::TryFindShown;

class BattleReport : public GameTest {
protected:
    // As the battle's end does it: the report goes out, and the lobby is entered without waiting for its answer.
    // A fault given strikes every request from the battle's end on.
    void FinishBattle(std::optional<ServerFault> fault = {}) {
        BeginBattle(*this);
        if (fault) server.Disturb(TestServer::AnyPath, *fault);
        const SingleBattleVariantContentDataDocument& variant = GetBattleVariant(0);
        MetaSetSelfBattleResultRequest::BattleResultSet result{.kills = 3,
                                                               .isVictory = true,
                                                               .battleMode = variant.battleModeId,
                                                               .battleLocation = variant.battleLocationId,
                                                               .hasBattleFinished = true};
        System<MetaSystem>().SetSingleBattleResult(result);
        LoadingScreen::Show("Loading");
        Machine().ChangeState(GameStateType::Meta, BattleToMetaStateDataContainer{.IsBattleFinished = true});
    }

    int Posts() { return server.RequestCount(MetaApiSetSingleBattleResult); }
};

TEST_F(BattleReport, IsSentUntilTheServerAnswersAndPaidOnce) {
    StartInLobby();
    struct Case {
        const char* Name;
        ServerFault Fault;
        int Posts;
    };
    for (const auto& [name, fault, posts] : {Case{"failing twice", {.Status = 500, .Times = 2}, 3},
                                             Case{"taking it but cutting the reply", {.CutOff = true}, 2}}) {
        const int postsBefore = Posts();
        const std::int64_t experience = server.Stored().model.experience;
        const std::size_t battles = server.Stored().history.size();
        server.Disturb(MetaApiSetSingleBattleResult, fault);
        FinishBattle();
        WaitForWindow(UIWindowId::BattleRewardWindow, 60s);
        EXPECT_EQ(Posts() - postsBefore, posts) << name;
        EXPECT_GT(server.Stored().model.experience, experience) << name;
        EXPECT_EQ(server.Stored().history.size(), battles + 1) << name;
        finger.Tap("closeButton");
        WaitForLobby();
    }
}

TEST_F(BattleReport, ThatNeverReachesTheServerIsTold) {
    StartInLobby();
    const int postsBefore = Posts();
    server.Disturb(MetaApiSetSingleBattleResult, {.Status = 503, .Times = 100});
    FinishBattle();
    // A failing server is told as one that does not answer, while the report is sent again.
    WaitFor("the help", [] { return TryFindShown("supportAnchor") != nullptr; }, 10s);
    WaitFor(
        "word of the lost report",
        [] {
            return TryFindShown("messageText") &&
                   ShownText("messageText") ==
                       "The battle's result did not reach the server, so its reward could not be paid";
        },
        90s);
    EXPECT_EQ(Posts() - postsBefore, 5);
    EXPECT_FALSE(IsOpen(UIWindowId::BattleRewardWindow));
    WaitForLobby();
}

// The server goes away once it has the report and comes back seconds later: the lobby asks for the result again,
// offering the loading window's help meanwhile, and shows the battle's reward once it comes.
TEST_F(BattleReport, WhoseResultIsAskedOfAServerThatBlinksIsShownWhenItIsBack) {
    StartInLobby();
    const std::size_t battles = server.Stored().history.size();
    FinishBattle();
    WaitFor("the report taken", [&] { return server.Stored().history.size() == battles + 1; });
    server.Stop();
    WaitFor("the help", [] { return TryFindShown("supportAnchor") != nullptr; }, 10s);
    EXPECT_THAT(GameLog(), testing::HasSubstr(fmt::format("[MetaState] The server does not answer ({}{}: the "
                                                          "connection was refused)",
                                                          server.Address(), MetaApiBattleResult)));
    server.Start();
    WaitForWindow(UIWindowId::BattleRewardWindow, 30s);
    EXPECT_GE(server.RequestCount(MetaApiBattleResult), 1);
    TakeErrors();
}

// A server that takes every request and never answers: the help shows once the report's first attempt has gone
// unanswered, each attempt gives up after its own short time-out, and the player reaches the lobby, told that the
// reward is lost, without the visit's other questions, each of which would hold him as long again.
TEST_F(BattleReport, ToAServerThatNeverAnswersHoldsTheLoadingWindowForABoundedTime) {
    StartInLobby();
    const int postsBefore = Posts();
    const auto asked = [&] {
        int count = 0;
        for (const char* path : {MetaApiCheckLevelUp, MetaApiCheckDelayedBooster, MetaApiBattleResult,
                                 MetaApiAfterBattleSync, MetaApiLeagueRewardSync})
            count += server.RequestCount(path);
        return count;
    };
    const int askedBefore = asked();
    FinishBattle(ServerFault{.Delay = 120s, .Times = 1000});
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    WaitFor("the help", [] { return TryFindShown("supportAnchor") != nullptr; }, 8s);
    EXPECT_EQ(Posts() - postsBefore, 1) << "Told at the first attempt that went unanswered.";
    WaitFor(
        "word of the lost report",
        [] {
            return TryFindShown("messageText") &&
                   ShownText("messageText") ==
                       "The battle's result did not reach the server, so its reward could not be paid";
        },
        70s);
    EXPECT_EQ(Posts() - postsBefore, MetaSystem::PersistAttempts);
    EXPECT_EQ(asked(), askedBefore);
    EXPECT_THAT(GameLog(), testing::HasSubstr(fmt::format("{}{}: timed out: no whole reply within 4 s",
                                                          server.Address(), MetaApiSetSingleBattleResult)));
    // The test's loop does not step while a request is out, so the waits between attempts add to the time-outs here,
    // as they do not in the game; the lobby's own lists then wait their own time-out.
    EXPECT_LT(seconds(), 75);
    server.Disturb(TestServer::AnyPath, {.Times = 0});
    TakeErrors();
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
