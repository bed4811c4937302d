// Two whole clients in two processes, against each other over real UDP.
#include <gmock/gmock.h>

#include <thread>

#include "tests/support/offline_battle.h"
#include "tests/support/room_guest.h"
#include "tests/support/two_players.h"
#include "tests/support/udp_relay.h"

namespace Tavrin::Ostra::Client {

namespace {

using testing::IsEmpty;

// Measures on the ground plane and leaves height out: from (0, 0) to (3, 4) it is 5, whatever the
// two heights are.
float Distance(const PlayerReport::Soldier& a, const PlayerReport::Soldier& b) {
    return std::hypot(a.X - b.X, a.Z - b.Z);
}

// One direction only, so callers that need both sides ask twice. The optional is tested before it
// is read, and the weapon must be named, or two empty names would count as a match.
bool Sees(const PlayerReport& watcher, const PlayerReport& seen) {
    return watcher.Other && Distance(*watcher.Other, seen.Self) < 0.2F && !watcher.Other->IsDead &&
           !seen.Self.Weapon.empty() && watcher.Other->Weapon == seen.Self.Weapon;
}

// Ann is the game of this process, so CurrentBattle and IsOpen speak of her side, while Bob is
// known only through his reports. The tests send commands through ann and bob and wait on the
// reports a and b.
class TwoPlayers : public TwoPlayerGame<GameTest> {
protected:
    // The server restarts with the room's rules before either client starts, and Ann's driver is
    // attached once her game is in the lobby.
    void Meet(BattleModeType mode, int scoreLimit) {
        server.RestartWith(QuickRoom(mode, scoreLimit));
        bob.emplace(server);
        StartInLobby();
        ann.emplace(*this);
        Until("both lobbies", [&] { return a.IsInLobby && b.IsInLobby; });
    }

    void Both(const std::string& command) {
        ann->Do(command);
        bob->Do(command);
    }

    // Every command waits until the other side has reported the step before it: Bob can approve
    // only a request that has reached him, and Ann invites only once both count a friend.
    void FightAsAGroup() {
        ann->Do(fmt::format("befriend {}", b.Index));
        Until("the friend request", [&] { return b.FriendRequests == 1; });
        bob->Do(fmt::format("approve {}", a.Index));
        Until("the friendship", [&] { return a.Friends == 1 && b.Friends == 1; });
        ann->Do(fmt::format("invite {}", b.Index));
        Until("the group", [&] { return b.GroupSize == 2; });
        StartTheGroup();
    }

    // Needs an existing group, new or left over from a battle. Only Bob declares himself ready, so
    // one ready member is the full count before Ann starts.
    void StartTheGroup() {
        bob->Do("ready");
        Until("readiness, with the rooms in reach", [&] { return a.ReadyMembers == 1 && a.IsInLobby && b.IsInLobby; });
        ann->Do("start");
        UntilTheySeeEachOther();
    }

    void UntilTheySeeEachOther() {
        Until("each to see the other", [&] { return a.IsFighting && b.IsFighting && Sees(a, b) && Sees(b, a); });
    }

    void SeeEachOtherWalk() {
        // Copies of the starting places, since the reports move on during the wait. Each walk is
        // measured in the other player's view, which proves that the movement crossed the network
        // and not merely that it happened locally.
        const auto [annStart, bobStart] = std::pair(a.Self, b.Self);
        Both("walk");
        Until("both to be seen walking",
              [&] { return Distance(*b.Other, annStart) > 0.5F && Distance(*a.Other, bobStart) > 0.5F; });
        Both("rest");
        // Once both stand still, the two views must come back within the 0.2 that Sees allows.
        UntilTheySeeEachOther();
    }

    // Looks at Bob's report alone, so it also works while Ann is cut off. The counts are totals,
    // which makes it fit only for his first kill of a battle.
    void BobKillsAnn() {
        bob->Do("hunt 1");
        Until("Ann's death", [&] { return b.Self.Kills == 1 && b.Other->Deaths == 1; });
    }

    // Only once the killer has stopped, or the shots still on their way would strike the new life.
    void AnnRespawns() {
        // Bob may know of the death before Ann does, so her own report must show it before she
        // asks for a new life.
        Until("Ann to fall", [&] { return a.Self.Deaths == 1; });
        ann->Do("respawn");
        Until("Ann's new life", [&] { return !a.Self.IsDead; });
        UntilTheySeeEachOther();
    }

    // Runs after each test of this fixture, so a test that provokes errors deliberately has to
    // clear the lists before it ends.
    void TearDown() override {
        EXPECT_THAT(a.Errors, IsEmpty());
        EXPECT_THAT(b.Errors, IsEmpty());
    }

    // Empty unless a test puts it between a client and the room server.
    std::optional<UdpRelay> relay;
};

struct Conditions {
    BattleModeType Mode;
    bool IsLossy;
};

class GroupBattle : public TwoPlayers, public testing::WithParamInterface<Conditions> {};

TEST_P(GroupBattle, IsFoughtToItsEndAndRewarded) {
    const auto [mode, isLossy] = GetParam();
    // With a limit of 2, one kill on each side leaves the battle open, and Ann's next success ends
    // it.
    Meet(mode, 2);
    if (isLossy) {
        // The relay needs the port of the server that Meet has just restarted, and it must be in
        // place before the group starts, so that the battle runs through it from the beginning.
        relay.emplace(server.RoomPort(), 150ms, 0.05);
        Both(fmt::format("reroute {}", relay->Port()));
    }
    FightAsAGroup();
    SeeEachOtherWalk();

    BobKillsAnn();
    AnnRespawns();
    EXPECT_GT(a.ShotsSeen, 0);
    ann->Do("hunt 1");
    Until("Bob to fall", [&] { return a.Self.Kills == 1 && b.Self.Deaths == 1; });
    bob->Do("respawn");
    Until("Bob's new life", [&] { return !b.Self.IsDead && Sees(a, b); });
    ann->Do(mode == BattleModeType::CTP ? "capture" : "hunt 2");
    Until("the end", [&] { return a.HasFinished && b.HasFinished; });

    // Ann's second point comes from a second kill, except in CTP, where she captures instead and
    // stays at one kill.
    const int annKills = mode == BattleModeType::CTP ? 1 : 2;
    EXPECT_GT(b.ShotsSeen, 0);
    // One fact read four ways: Ann's kills and Bob's deaths, each as the owner reports it and as
    // the opponent sees it. The next line does the same for Bob's single kill.
    EXPECT_THAT((std::array{a.Self.Kills, b.Other->Kills, b.Self.Deaths, a.Other->Deaths}), testing::Each(annKills));
    EXPECT_THAT((std::array{b.Self.Kills, a.Other->Kills, a.Self.Deaths, b.Other->Deaths}), testing::Each(1));
    EXPECT_EQ(a.Scores, b.Scores);
    if (mode != BattleModeType::SoloDM) {
        // Kills score in TeamDM, giving 2 and 1. In CTP they do not, so Bob's kill leaves his side
        // at 0. The order of the sides is left open.
        EXPECT_THAT(a.Scores, testing::UnorderedElementsAre(2, mode == BattleModeType::CTP ? 0 : 1));
    }

    Both("quit");
    Until("the rewards", [&] { return a.IsRewardShown && b.IsRewardShown; });
    Until("the group, with nobody ready", [&] { return a.GroupSize == 2 && a.ReadyMembers + b.ReadyMembers == 0; });
    // Read after the reward windows have appeared; at(0) throws if the server has stored no
    // battle.
    const auto won = server.Stored(a.Index).history.at(0);
    const auto lost = server.Stored(b.Index).history.at(0);
    EXPECT_TRUE(won.isVictory && lost.isFinished && !lost.isVictory);
    EXPECT_EQ(won.kills, annKills);
    EXPECT_GT(won.experience, lost.experience);
    EXPECT_GT(lost.experience, 0);
    // Makes sure that a lossy run really lost packets, or it would prove no more than the plain
    // one.
    if (relay) EXPECT_GT(relay->Dropped, 0);
}

// The suite has no prefix. Each mode appears twice, and the suffix keeps the names apart, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    , GroupBattle,
    testing::Values(Conditions{BattleModeType::SoloDM, false}, Conditions{BattleModeType::SoloDM, true},
                    Conditions{BattleModeType::TeamDM, false}, Conditions{BattleModeType::TeamDM, true},
                    Conditions{BattleModeType::CTP, false}, Conditions{BattleModeType::CTP, true}),
    [](const auto& each) { return EnumName(each.param.Mode) + (each.param.IsLossy ? "_Lossy" : ""); });

TEST_F(TwoPlayers, AGroupOutlivesItsBattleAndMustBeReadyAgainForTheNext) {
    Meet(BattleModeType::TeamDM, 10);
    FightAsAGroup();
    // A copy, because the battle it is read from is gone by the time it is compared.
    const std::string firstRoom = CurrentBattle(*this)->Payload.roomId;
    ann->Do("leave");
    // The limit of 10 is far off, so it is Ann's leaving that ends the battle for Bob.
    Until("the end of Bob's battle", [&] { return b.HasFinished; });
    bob->Do("quit");

    const auto isBack = [](const PlayerReport& each) { return each.IsInLobby && each.GroupSize == 2; };
    Until("the group in the lobby", [&] { return isBack(a) && isBack(b); });
    // Readiness from the first battle must not carry over, otherwise StartTheGroup would find its
    // count met before Bob had answered.
    EXPECT_EQ(a.ReadyMembers + b.ReadyMembers, 0);
    StartTheGroup();
    EXPECT_NE(CurrentBattle(*this)->Payload.roomId, firstRoom);
}

TEST_F(TwoPlayers, ALinkThatWasCutCatchesUpWithWhatHappenedMeanwhile) {
    Meet(BattleModeType::TeamDM, 10);
    relay.emplace(server.RoomPort());
    // Only Ann goes through the relay, so cutting it isolates her while Bob plays on.
    ann->Do(fmt::format("reroute {}", relay->Port()));
    FightAsAGroup();

    // Cut before the kill, so that no news of it can reach her. Her game still believes her alive
    // at the end of this stretch, even though Bob's already counts the death.
    relay->IsCut = true;
    BobKillsAnn();
    Until("both to notice", [&] { return IsOpen(UIWindowId::BattleEnternetError) && !b.Other->IsActive; });
    EXPECT_FALSE(a.Self.IsDead);

    relay->IsCut = false;
    // The window closing is the sign that she has caught up; the death, Bob's kill and the scores
    // are then expected at once, without further waiting.
    Until("the snapshot", [&] { return !IsOpen(UIWindowId::BattleEnternetError); });
    EXPECT_TRUE(a.Self.IsDead);
    EXPECT_EQ(a.Other->Kills, 1);
    EXPECT_EQ(a.Scores, b.Scores);

    AnnRespawns();
    EXPECT_TRUE(b.Other->IsActive);
    ann->Do("hunt 1");
    Until("her revenge", [&] { return b.Self.Deaths == 1; });
}

// The host's server restarts under a group battle: the games come back to a server that no longer has the battle, and
// say so, and what it paid, rather than blame the network; the group that the restart took is told as gone.
TEST_F(TwoPlayers, ARestartUnderTheBattleIsToldAsSuchAndSoIsTheGroupsEnd) {
    Meet(BattleModeType::TeamDM, 10);
    FightAsAGroup();
    server.Stop();
    Until("the lost connection", [&] { return IsOpen(UIWindowId::BattleEnternetError); });
    server.Start();

    constexpr char Word[] = "Your group broke up: the server restarted";
    // Remembered once seen, because the two toasts need not be up at the same moment.
    bool isAnnTold = false;
    bool isBobTold = false;
    Until("word of the battle and of the group", [&] {
        isAnnTold = isAnnTold || a.Toast == Word;
        isBobTold = isBobTold || b.Toast == Word;
        // The body text is looked up first and read only if it exists, as the window may not be
        // open yet on early passes.
        const ui::Element* body = Testing::TryFindShown("bodyText");
        return isAnnTold && isBobTold && body &&
               Testing::ShownText("bodyText").starts_with("The server came back without your battle");
    });
    EXPECT_THAT(Testing::ShownText("bodyText"), testing::HasSubstr("The battle paid nothing"));
    EXPECT_EQ(a.GroupSize + b.GroupSize, 0);
    EXPECT_TRUE(server.Stored(a.Index).history.empty());
    // Losing the server is the point of this test, so errors reported because of it must not fail
    // TearDown.
    a.Errors.clear();
    b.Errors.clear();
}

// Ann's game dies under a group battle and she starts it again: the room has kept her place, the lobby offers the way
// back and says what giving it up costs, and Bob is told that she has gone and that she is back.
TEST_F(TwoPlayers, AGameKilledInAGroupBattleIsOfferedItsWayBackAndTheFriendIsTold) {
    Meet(BattleModeType::TeamDM, 10);
    FightAsAGroup();
    // Copied while her game is still running, since the messages to Bob are checked after it has
    // gone.
    const std::string annsName = a.Nickname;
    // While Ann's game is gone the loop has nothing to do and its time runs far ahead of Bob's, so each look waits a
    // little of real time for him.
    const auto bobHears = [&](std::string_view what, const std::string& toast) {
        ASSERT_TRUE(StepUntil(
            [&] {
                if (bob->Report().Toast == toast) return true;
                std::this_thread::sleep_for(5ms);
                return false;
            },
            patience))
            << what << ": " << GameLog();
    };
    // Killed: the game ends without a word to the room, and starts again.
    ann.reset();
    Quit();
    bobHears("word that Ann has gone", annsName + " has lost the connection: the battle keeps their place");
    // Starts her game again and stops at the offer, leaving the answer to the caller: the first
    // time it is accepted, the second time refused.
    const auto wayBack = [&] {
        Launch();
        WaitFor("the way back", [] {
            return Testing::TryFindShown("negativeButton") && Testing::ShownText("headerText") == "Your battle goes on";
        });
        EXPECT_EQ(Testing::ShownText("bodyText"),
                  "The battle that your game left is still running and keeps your place. A battle given up pays you "
                  "nothing");
        EXPECT_EQ(Testing::ShownText("negativeButton"), "Give it up");
    };
    wayBack();
    finger.Tap("positiveButton");
    WaitForState(GameStateType::Battle);
    // A new driver for the newly launched game, attached only once it is back in the battle.
    ann.emplace(*this);
    UntilTheySeeEachOther();
    bobHears("word that Ann is back", annsName + " is back in the battle");

    // Killed again, and this time the battle is given up: Bob's ends at once.
    ann.reset();
    Quit();
    wayBack();
    finger.Tap("negativeButton");
    // Bob is asked directly, as Ann has no driver at this point.
    ASSERT_TRUE(StepUntil([&] { return bob->Report().HasFinished; }, patience)) << GameLog();
    bob->Do("quit");
    // Paid for the share of the battle's time that was fought, as a finished battle; she, for nothing.
    WaitFor("Bob's pay", [&] { return !server.Stored(b.Index).history.empty(); }, patience);
    EXPECT_TRUE(server.Stored(b.Index).history.at(0).isFinished);
    const auto given = server.Stored(a.Index).history;
    // Both of her departures belong to the same battle, so it leaves a single entry, unfinished
    // and without experience.
    ASSERT_EQ(given.size(), 1U);
    EXPECT_FALSE(given[0].isFinished);
    EXPECT_EQ(given[0].experience, 0);
    ann.emplace(*this);
    a.Errors.clear();
}

TEST_F(TwoPlayers, StrangersAreMatchedAndOneWhoComesLateJoinsTheRunningBattle) {
    Meet(BattleModeType::TeamDM, 10);
    Both("search");
    UntilTheySeeEachOther();
    BobKillsAnn();
    AnnRespawns();

    ann->Do("leave");
    // Unlike in a group battle, the opponent's leaving does not end this one: Bob stays in it
    // alone, which gives Ann a running battle to return to.
    Until("Bob to be alone", [&] { return !b.Other && a.IsInLobby; });
    EXPECT_FALSE(server.Stored(a.Index).history.at(0).isFinished);
    ann->Do("search");
    UntilTheySeeEachOther();
    EXPECT_TRUE(CurrentBattle(*this)->Payload.isRuntime);
    // Bob's kill from before she left is still counted, so she joins at 0 to 1, and her own kill
    // then brings it to 1 to 1.
    EXPECT_EQ(a.Other->Kills, 1);
    EXPECT_THAT(a.Scores, testing::UnorderedElementsAre(0, 1));

    ann->Do("hunt 1");
    Until("the newcomer's kill and its point",
          [&] { return b.Self.Deaths == 1 && b.Other->Kills == 1 && b.Scores == std::vector{1, 1}; });
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
