// Two players, each in a process of his own: they meet as strangers in a battle, where one asks the other to be his
// friend from the battle's table; then they form a group and fight battle after battle together, now and then over a
// link that breaks, and come back to the lobby through a server in trouble. Each time they are back in the lobby, the
// game must hold what it held after the last such battle.
#include "engine/data/enum_names.h"
#include "tests/support/offline_battle.h"
#include "tests/support/room_guest.h"
#include "tests/support/two_players.h"
#include "tests/support/udp_relay.h"
#include "tests/tools/soak/soak.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int GroupBattles = 4;
constexpr int FriendsLevel = 3;
constexpr const char* Watched = "watch readyButton leaveButton okayButton addFriendButton groupsView/slot1";
// What the other parts never see: the tables of a battle without teams, the question of a friend request that a row
// of them asks, and the warning of a lost link.
constexpr std::array Rare{UIWindowId::BattleStatisticsWindow, UIWindowId::BattleFinishedStatisticsWindow,
                          UIWindowId::ConfirmWindow, UIWindowId::BattleEnternetError};

class Party final : public TwoPlayerGame<SoakGame> {
public:
    explicit Party(unsigned seed) : TwoPlayerGame(seed) { patience = 120s; }

    std::string Play() {
        // Rooms take the modes in turn, so the strangers meet where nobody has a team.
        server.RestartWith({.Modes = {BattleModeType::SoloDM, BattleModeType::TeamDM, BattleModeType::CTP},
                            .JoinPatience = 300s,
                            .Second = 150ms,
                            .BattleSeconds = 5999,
                            .ScoreLimit = 2});
        relay.emplace(server.RoomPort());
        bob.emplace(server);
        StartInLobby();
        ann.emplace(*this);
        ann->Do(fmt::format("reroute {}", relay->Port()));
        ann->Do(Watched);
        bob->Do(Watched);
        Until("both lobbies", [&] { return a.IsInLobby && b.IsInLobby; });
        for (const int index : {a.Index, b.Index})
            server.Edit([](LocalServer::Account& account) { account.model.level = FriendsLevel; }, index);
        ann->Do(fmt::format("level {}", FriendsLevel));
        bob->Do(fmt::format("level {}", FriendsLevel));

        MeetAsStrangers();
        FormAGroup();
        for (int battle = 1; battle <= GroupBattles; ++battle) {
            FightTogether(/*cutsTheLink=*/battle == 1 || Dice.OneIn(2));
            Trouble();
            ComeBack(2);
            server.Disturb(TestServer::AnyPath, {.Times = 0});
            CheckLevel(grouped, fmt::format("group battle {}", battle));
        }
        std::vector<std::string> spells;
        for (const auto& [kind, count] : troubles) spells.push_back(fmt::format("{} {}", count, kind));
        return fmt::format("{} group battles, {} links cut, a server in trouble on the way back ({}), {}; saw {}",
                           GroupBattles, cuts, fmt::join(spells, ", "), grouped.Last.Text(), Seen());
    }

private:
    void Look() override {
        for (const UIWindowId window : Rare) {
            if (IsOpen(window)) seen.insert(window);
        }
    }

    // Matched by the search, Ann asks Bob from the live table and he takes the request in his lobby.
    void MeetAsStrangers() {
        ann->Do("search");
        bob->Do("search");
        Until("the strangers' battle", [&] { return a.IsFighting && b.IsFighting && a.Other && b.Other; });
        AnnTaps("statisticsButton", UIWindowId::BattleStatisticsWindow);
        AnnTaps("addFriendButton", UIWindowId::ConfirmWindow);
        AnnTaps("okayButton", UIWindowId::BattleStatisticsWindow);
        Until("the row's button to go", [&] { return !a.Sees("addFriendButton"); });
        finger.Back();
        Until("the table to close", [&] { return !IsOpen(UIWindowId::BattleStatisticsWindow); });
        FightToTheEnd(BattleModeType::SoloDM);
        Until("the table of the end", [&] { return IsOpen(UIWindowId::BattleFinishedStatisticsWindow); });
        Leave();
        // The battle's requests go with its result.
        Until("the request", [&] { return b.FriendRequests == 1; });
        bob->Do(fmt::format("approve {}", a.Index));
        Until("the friendship", [&] { return a.Friends == 1 && b.Friends == 1; });
        ComeBack(0);
        CheckLevel(apart, "the strangers' battle");
    }

    void FormAGroup() {
        ann->Do(fmt::format("invite {}", b.Index));
        UntilInLobby("the group in both panels", [&] {
            return a.GroupSize == 2 && b.GroupSize == 2 && a.Sees("groupsView/slot1") && b.Sees("groupsView/slot1");
        });
    }

    void FightTogether(bool cutsTheLink) {
        bob->Do("ready");
        Until("Bob ready", [&] { return a.ReadyMembers == 1 && a.IsInLobby && b.IsInLobby; });
        ann->Do("start");
        Until("the group's battle", [&] { return a.IsFighting && b.IsFighting && a.Other && b.Other; });
        const BattleModeType mode = CurrentBattle(*this)->Mode;
        if (cutsTheLink) CutTheLink();
        if (Dice.OneIn(4)) {
            // Ann deserts; Bob's battle ends without her.
            StepFor(Dice.Roll(0, 3000) * 1ms);
            ann->Do("rest");
            ann->Do("leave");
            Until("the end of Bob's battle", [&] { return b.HasFinished && State() == GameStateType::Meta; });
            bob->Do("quit");
            return;
        }
        FightToTheEnd(mode);
        Leave();
    }

    // On the way back to the lobby the server answers slowly, or breaks off its replies, or refuses some requests.
    void Trouble() {
        const int times = Dice.Roll(1, 6);
        switch (Dice.Roll(0, 3)) {
            case 0:
                return;
            case 1:
                ++troubles["slow"];
                return server.Disturb(TestServer::AnyPath, {.Delay = Dice.Roll(50, 400) * 1ms, .Times = 20 * times});
            case 2:
                ++troubles["cut"];
                return server.Disturb(TestServer::AnyPath, {.CutOff = true, .Times = times});
            default:
                ++troubles["refusing"];
                return server.Disturb(TestServer::AnyPath,
                                      {.Status = Dice.Pick(std::array{429, 500, 503}), .Times = times});
        }
    }

    // While the link is cut, Bob's shots still land; when it comes back, Ann catches up with them.
    void CutTheLink() {
        relay->IsCut = true;
        ++cuts;
        Until("the warning", [&] { return IsOpen(UIWindowId::BattleEnternetError) && !b.Other->IsActive; });
        StepFor(Dice.Roll(0, 2000) * 1ms);
        relay->IsCut = false;
        Until("the link again", [&] { return !IsOpen(UIWindowId::BattleEnternetError) && b.Other->IsActive; });
    }

    void FightToTheEnd(BattleModeType mode) {
        ann->Do(mode == BattleModeType::CTP ? "capture" : "hunt 2");
        Until("the end", [&] { return a.HasFinished && b.HasFinished; });
    }

    void Leave() {
        // An order stands into the next battle, whose mode may have no point to capture.
        ann->Do("rest");
        ann->Do("quit");
        bob->Do("quit");
        Until("the rewards", [&] { return a.IsRewardShown && b.IsRewardShown; });
    }

    void ComeBack(int members) {
        UntilInLobby("both back in the lobby", [&] {
            return a.GroupSize == members && b.GroupSize == members && a.ReadyMembers + b.ReadyMembers == 0 &&
                   (members == 0 || b.Sees("readyButton"));
        });
        Expect(a.Errors.empty() && b.Errors.empty(),
               fmt::format("Ann: {}\nBob: {}\n{}", fmt::join(a.Errors, "\n"), fmt::join(b.Errors, "\n"), GameLog()));
    }

    void CheckLevel(LevelBook& levels, const std::string& after) {
        StepFor(2s);
        loop.Settle();
        CheckLog();
        levels.Check(after);
    }

    std::string Seen() const {
        std::vector<std::string> names;
        for (const UIWindowId window : seen) names.emplace_back(EnumName(window));
        return fmt::format("{}", fmt::join(names, ", "));
    }

    std::optional<UdpRelay> relay;
    // Before and after the group is formed.
    LevelBook apart;
    LevelBook grouped;
    std::set<UIWindowId> seen;
    int cuts = 0;
    std::map<std::string, int> troubles;
};

}  // namespace

std::string SoakGroups(unsigned seed) {
    return Party(seed).Play();
}

}  // namespace Tavrin::Ostra::Client
