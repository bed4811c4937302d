// Ann plays in this process and Bob in the program `second_player`; `a` and `b` are their latest reports. A test or
// a soak round that plays both derives from this, over the fixture that it needs.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "tests/support/online_player.h"

namespace Tavrin::Ostra::Client {

template <class Game>
class TwoPlayerGame : public Game {
protected:
    using Game::Game;

    // Steps the game until the condition holds on fresh reports; throws, with both reports and Ann's log, if it does
    // not within the patience.
    void Until(std::string_view what, const std::function<bool()>& condition) {
        const auto isMet = [&] {
            a = ann->Report();
            b = bob->Report();
            Look();
            return condition();
        };
        if (this->StepUntil(isMet, patience)) return;
        Fail(fmt::format("Waited in vain for {}.\nAnn: {}\nBob: {}\n{}", what, ToJson(a), ToJson(b), this->GameLog()));
    }

    static bool Shows(const PlayerReport& who, UIWindowId window) { return who.TopWindow == static_cast<int>(window); }

    void AnnTaps(const std::string& id, UIWindowId then) {
        ann->Do("tap " + id);
        Until(id, [&] { return Shows(a, then); });
    }

    void BobTaps(const std::string& id, UIWindowId then) {
        bob->Do("tap " + id);
        Until(id, [&] { return Shows(b, then); });
    }

    // Both in the lobby's main window, and the condition holds. A battle's reward, a level up, the tasks' report, the
    // league's and the marathon's come before the lobby, each passed once by its own button; the daily gifts keep a
    // player until today's is taken. A frame of the lobby may pass between two of them.
    void UntilInLobby(std::string_view what, const std::function<bool()>& condition) {
        int annPassed = -1;
        int bobPassed = -1;
        Until(what, [&] {
            if (const std::string command = Pass(a, annPassed); !command.empty()) ann->Do(command);
            if (const std::string command = Pass(b, bobPassed); !command.empty()) bob->Do(command);
            return Shows(a, UIWindowId::MainWindow) && Shows(b, UIWindowId::MainWindow) && a.IsInLobby && b.IsInLobby &&
                   condition();
        });
    }

    // What else is looked at each time the reports are fresh.
    virtual void Look() {}

    Duration patience = 180s;
    std::optional<SecondPlayer> bob;
    std::optional<OnlinePlayer> ann;
    PlayerReport a;
    PlayerReport b;

private:
    // The command that passes the window on top, once; the window that it passed is kept in `passed`.
    static std::string Pass(const PlayerReport& who, int& passed) {
        if (who.TopWindow == passed) return "";
        const bool giftTaken = passed == static_cast<int>(UIWindowId::RewardWindow);
        passed = who.TopWindow;
        if (Shows(who, UIWindowId::BattleRewardWindow)) return "tap closeButton";
        if (Shows(who, UIWindowId::LevelUpWindow)) return "tap takeButton";
        if (Shows(who, UIWindowId::IndividualMarathonWindow))
            return giftTaken ? "tap closeButton" : "tap buttonView/actionButton";
        if (Shows(who, UIWindowId::RewardWindow)) return "tap closeButton";
        if (Shows(who, UIWindowId::TasksWindow) || Shows(who, UIWindowId::LeagueWindow)) return "tap nextButton";
        if (Shows(who, UIWindowId::LeagueProgressWindow) || Shows(who, UIWindowId::MarathonWindow))
            return "tap backButton";
        passed = -1;
        return "";
    }
};

}  // namespace Tavrin::Ostra::Client
