// The tables of a battle's players: those that can be called up during the fight, and the final ones.
#pragma once

#include "client/battle_hud/windows/battle_window_models.h"
#include "client/battle_hud/windows/ui_battle_statistics_table.h"
#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

// Its rows follow the players who join and leave.
class UIBattleLiveStatisticsWindowBase : public UIWindow<UIBattleStatisticsWindowModel> {
protected:
    UIBattleLiveStatisticsWindowBase();

private:
    // Asked once when a player's row is added and again when it is removed, so the same side must
    // give the same table both times, or the row will not be found. Closing empties only the
    // tables returned for true and for false.
    virtual UIBattleStatisticsTable& TableFor(bool ownTeam) = 0;

    void OnWindowOpen(UIBattleStatisticsWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override;
};

// Everyone shares one table, so the side is ignored. SetSide is not called for it, and nicknames
// keep the default colour.
class UIBattleStatisticsWindow final : public UIBattleLiveStatisticsWindowBase {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleStatisticsWindow;
    static constexpr std::string_view Layout = "windows/battle_statistics";

private:
    UIBattleStatisticsTable& TableFor(bool /*ownTeam*/) override { return table; }

    UIBattleStatisticsTable& table = Attach<UIBattleStatisticsTable>("table", UIBattleStatisticsTable::Order::Live);
};

class UIBattleTDMStatisticsWindow final : public UIBattleLiveStatisticsWindowBase {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleTDMStatisticsWindow;
    static constexpr std::string_view Layout = "windows/battle_team_statistics";

    UIBattleTDMStatisticsWindow();

private:
    UIBattleStatisticsTable& TableFor(bool ownTeam) override { return ownTeam ? teamSelf : teamEnemy; }

    // Live order makes a table sort itself again whenever the points of one of its players change.
    UIBattleStatisticsTable& teamSelf =
        Attach<UIBattleStatisticsTable>("teamSelf", UIBattleStatisticsTable::Order::Live);
    UIBattleStatisticsTable& teamEnemy =
        Attach<UIBattleStatisticsTable>("teamEnemy", UIBattleStatisticsTable::Order::Live);
};

// Its leave button comes only after a few seconds, so that a thumb still in the fight cannot hit it.
class UIBattleFinalStatisticsWindowBase : public UIWindow<UIBattleFinishedStatisticsWindowModel> {
public:
    // In seconds: the first value shown and the start of the countdown.
    static constexpr int LockLeaveTime = 5;

private:
    // Called as the last step of opening, when the lock is already showing. It only adds rows, so
    // each subclass has to empty its tables in OnWindowClose; otherwise a second opening would
    // show the old rows beside the new.
    virtual void FillTables(const UIBattleFinishedStatisticsWindowModel& model) = 0;

    void OnWindowOpen(UIBattleFinishedStatisticsWindowModel& model) override;
    void OnBack() override;
    // Shows the timer while time remains and the leave button at exactly 0, so the two are not
    // visible together.
    void ShowLock(int remaining);

    // These three are looked up for both final windows, so each of their layouts needs elements
    // with these names.
    ui::Button& leaveButton = Find<ui::Button>("leaveButton");
    ui::Element& timer = Find("lock");
    ui::Text& timerText = Find<ui::Text>("timerText");
};

class UIBattleFinishedStatisticsWindow final : public UIBattleFinalStatisticsWindowBase {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleFinishedStatisticsWindow;
    static constexpr std::string_view Layout = "windows/battle_finished";

private:
    void FillTables(const UIBattleFinishedStatisticsWindowModel& model) override;
    void OnWindowClose() override { table.Deinit(); }

    UIBattleStatisticsTable& table = Attach<UIBattleStatisticsTable>("table", UIBattleStatisticsTable::Order::Final);
};

// The tables are named by result, not by side: after a defeat `winners` holds the enemy team, and
// after a victory or a tie the player's own.
class UIBattleFinishedTDMStatisticsWindow final : public UIBattleFinalStatisticsWindowBase {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleFinishedTDMStatisticsWindow;
    static constexpr std::string_view Layout = "windows/battle_team_finished";

private:
    void FillTables(const UIBattleFinishedStatisticsWindowModel& model) override;
    void OnWindowClose() override;

    // Its wording and colour are chosen together in FillTables, from the same tie and defeat flags
    // that arrange the tables.
    ui::Text& battleFinishedText = Find<ui::Text>("battleFinishedText");
    UIBattleStatisticsTable& winners =
        Attach<UIBattleStatisticsTable>("winners", UIBattleStatisticsTable::Order::Final);
    UIBattleStatisticsTable& losers = Attach<UIBattleStatisticsTable>("losers", UIBattleStatisticsTable::Order::Final);
};

}  // namespace Tavrin::Ostra::Client
