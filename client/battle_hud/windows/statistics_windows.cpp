/*
 * Fills the statistics windows from the battle model. A live window runs one handler for present
 * and later players, asks its subclass which table a player belongs to, and drops rows as players
 * leave. A final window starts a countdown that holds back its leave button, then has its subclass
 * fill the tables once from the players still in the model. Both kinds use the same check to
 * decide whether a row offers a friend request, and both empty their tables on closing.
 */
#include "client/battle_hud/windows/statistics_windows.h"

#include <algorithm>

#include "client/battle_hud/desk_keys.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "engine/reactive/timers.h"
#include "engine/ui/interface.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIBattleStatisticsWindow);
OSTRA_WINDOW(UIBattleTDMStatisticsWindow);
OSTRA_WINDOW(UIBattleFinishedStatisticsWindow);
OSTRA_WINDOW(UIBattleFinishedTDMStatisticsWindow);

namespace {

// The level checked is that of the device's own player, not of the one in the row. The answer is
// taken once, when the row is made, so a later change to the friend list does not reach rows
// already shown.
bool IsAddable(const PlayerModelBase& player, const PlayerSelfModel& self) {
    return FeatureHighlighterSystem::CheckByLevel(FeatureType::Friends, self.Level) && !player.IsSelf &&
           std::ranges::find(self.Friends, player.Index) == self.Friends.end();
}

}  // namespace

UIBattleLiveStatisticsWindowBase::UIBattleLiveStatisticsWindowBase() {
    DeskKeys::BindStatistics(Root());
}

void UIBattleLiveStatisticsWindowBase::OnWindowOpen(UIBattleStatisticsWindowModel& model) {
    OnClick("leaveButton", [this] { OnBack(); });

    // Held by the handlers themselves: when the battle is torn down the model's PlayerSelf may
    // already be null while other players are still being removed.
    const std::shared_ptr<PlayerSelfModel> self = model.BattleModel->PlayerSelf;
    const auto add = [this, self](const auto& entry) {
        TableFor(entry.Value->Team == self->Team).AddPlayer(entry.Value, IsAddable(*entry.Value, *self));
    };
    const auto& players = model.BattleModel->Players;
    whileOpen += players.Added.Subscribe(add);
    whileOpen += players.Removed.Subscribe(
        [this, self](const auto& entry) { TableFor(entry.Value->Team == self->Team).RemovePlayer(*entry.Value); });
    // Players who were there before the window opened get their rows through the same handler as
    // those who join later.
    std::ranges::for_each(players, add);
}

void UIBattleLiveStatisticsWindowBase::OnWindowClose() {
    // With a single table both calls reach the same one, and the second finds it already empty.
    TableFor(true).Deinit();
    TableFor(false).Deinit();
}

void UIBattleLiveStatisticsWindowBase::OnBack() {
    CloseWindow();
    Model().QuitIfFinished();
}

UIBattleTDMStatisticsWindow::UIBattleTDMStatisticsWindow() {
    teamSelf.SetSide(true);
    teamEnemy.SetSide(false);
}

void UIBattleFinalStatisticsWindowBase::OnWindowOpen(UIBattleFinishedStatisticsWindowModel& model) {
    ShowLock(LockLeaveTime);
    // The lambda keeps its own count. From 5 the ticks show 4, 3, 2, 1 and 0; at 0 the button
    // replaces the timer, and later ticks change nothing.
    whileOpen += Interval(1s).Subscribe([this, remaining = LockLeaveTime]() mutable {
        if (remaining > 0) ShowLock(--remaining);
    });
    OnClick("leaveButton", [this] { OnBack(); });
    // A room ends before its time with nobody else in it only when the others have left it.
    const BattleModel& battle = *model.BattleModel;
    Find("desertedText").SetActive(battle.OtherPlayers.Count() == 0 && battle.Room.Timeleft.Get() > 0);
    FillTables(model);
}

void UIBattleFinalStatisticsWindowBase::OnBack() {
    CloseWindow();
    Model().QuitIfFinished();
}

void UIBattleFinalStatisticsWindowBase::ShowLock(int remaining) {
    timer.SetActive(remaining > 0);
    leaveButton.SetActive(remaining == 0);
    timerText.SetText(UISystem::FormatTime(remaining));
}

void UIBattleFinishedStatisticsWindow::FillTables(const UIBattleFinishedStatisticsWindowModel& model) {
    for (const auto& [id, player] : model.BattleModel->Players) {
        table.AddPlayer(player, IsAddable(*player, *model.BattleModel->PlayerSelf));
    }
}

void UIBattleFinishedTDMStatisticsWindow::FillTables(const UIBattleFinishedStatisticsWindowModel& model) {
    const PlayerSelfModel& self = *model.BattleModel->PlayerSelf;
    const bool tie = model.Args.victoryTeam == TeamType::None;
    // A tie puts the player's own team in the upper table, so `lost` stays false. If the player's
    // team is 1 and the winner's number is 2, upperTeam is 2, `lost` is true and the upper table
    // is dressed as the enemy's.
    const int upperTeam = tie ? self.Team : TeamNumber(model.Args.victoryTeam);
    const bool lost = upperTeam != self.Team;

    // Sides come before rows, because a row takes the table's nickname colour at the moment it is
    // added.
    winners.SetSide(!lost);
    losers.SetSide(lost);
    for (const auto& [id, player] : model.BattleModel->Players) {
        (player->Team == upperTeam ? winners : losers).AddPlayer(player, IsAddable(*player, self));
    }
    battleFinishedText.SetKey(tie ? "ui_battle_tie" : lost ? "ui_battle_lose" : "ui_battle_victory");
    battleFinishedText.SetColor(ui::ThemeColor(tie ? "text" : lost ? "enemy" : "accent"));
}

void UIBattleFinishedTDMStatisticsWindow::OnWindowClose() {
    winners.Deinit();
    losers.Deinit();
}

}  // namespace Tavrin::Ostra::Client
