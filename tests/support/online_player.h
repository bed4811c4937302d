// A whole game that a test plays by short commands and follows by reports, in this process or in one of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/app/states/room_battle_state.h"
#include "engine/data/record.h"
#include "tests/support/child_program.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

class PlayerOtherModel;

struct PlayerReport {
    struct Soldier {
        float X = 0;
        float Z = 0;
        bool IsDead = false;
        bool IsActive = false;
        int Kills = 0;
        int Deaths = 0;
        std::string Weapon;  // In hand.
        RECORD_FIELDS(X, Z, IsDead, IsActive, Kills, Deaths, Weapon)
    };

    int Index = 0;           // 0 until the first lobby.
    int Gold = 0;            // As the client has it.
    bool IsInLobby = false;  // With the loading over, and both the push channel and the room server connected.
    bool IsRewardShown = false;
    int FriendRequests = 0;
    int Friends = 0;
    int GroupSize = 0;
    int ReadyMembers = 0;

    bool IsFighting = false;
    bool HasFinished = false;
    Soldier Self;
    std::optional<Soldier> Other;
    int ShotsSeen = 0;
    std::vector<int> Scores;
    std::vector<std::string> Errors;

    // What the player sees: the top window, the toast, which of the watched elements show, the names over soldiers.
    std::string Nickname;
    int TopWindow = -1;
    std::string Toast;
    std::vector<std::string> Seen;
    std::string OtherNickname;
    std::vector<std::string> Plates;
    RECORD_FIELDS(Index, Gold, IsInLobby, IsRewardShown, FriendRequests, Friends, GroupSize, ReadyMembers, IsFighting,
                  HasFinished, Self, Other, ShotsSeen, Scores, Errors, Nickname, TopWindow, Toast, Seen, OtherNickname,
                  Plates)

    bool Sees(std::string_view id) const { return std::ranges::find(Seen, id) != Seen.end(); }
};

// By touch anywhere: "tap ID" and "type TEXT"; "watch ID..." names the elements that the report says are shown.
// In the lobby: "befriend INDEX", "approve INDEX", "invite INDEX", "ready", "start", "search", "reroute PORT" and
// "buy BANK_ITEM", which brings up the test store's sheet as the bank's card does.
// In battle: "leave", "quit", "respawn", and the standing orders "rest", "walk", "hunt KILLS" and "capture". An order
// has its own end (a few steps, that many kills in all), so it does not matter how late the next one comes.
class OnlinePlayer {
public:
    // The game is in its lobby. From now on it keeps real time.
    explicit OnlinePlayer(GameTest& game);

    void Do(const std::string& command);
    PlayerReport Report();

private:
    bool Touch(const std::string& verb, const std::string& rest);
    void ReportScreen(PlayerReport& report) const;
    void Update();
    void Respawn() const;
    void Hunt(const RoomBattle& battle, const PlayerOtherModel& enemy);
    void ReportLobby(PlayerReport& report) const;
    void ReportBattle(PlayerReport& report, const RoomBattle& battle) const;

    GameTest& game;
    std::string order = "rest";
    int killsWanted = 0;
    std::optional<Vec3> walkStart;
    double nextChangeOfSpot = 0;
    std::size_t spotsTried = 0;
    int shotsSeen = 0;
    std::vector<std::string> errors;
    std::vector<std::string> watchedIds;
    Handle<BattleProxySystemModel> watched;
    Subscription counting;
    DisposableGroup running;
};

// An OnlinePlayer in the program `second_player`, which lives as long as this does. Its stand-ins sign with the
// server's secret, or with the one given, as a player at another machine who copied it into the settings would.
class SecondPlayer {
public:
    explicit SecondPlayer(const TestServer& server) : SecondPlayer(server, server.OutsideSecret()) {}
    SecondPlayer(const TestServer& server, const std::string& outsideSecret);
    ~SecondPlayer();

    void Do(const std::string& command) const { program.Write(command); }
    // The latest that has come. Throws once the program has died.
    const PlayerReport& Report();

private:
    engine::TemporaryFolder secretFolder;
    ChildProgram program;
    PlayerReport report;
};

}  // namespace Tavrin::Ostra::Client
