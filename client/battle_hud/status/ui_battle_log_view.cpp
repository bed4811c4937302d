/*
 * Shows kills as short-lived rows. The presenter forwards each death event to DrawLog, which
 * appends a row stamped with the view's own clock, and the clock's subscription removes rows that
 * have expired.
 */
#include "client/battle_hud/status/ui_battle_log_view.h"

#include "client/battle_model/model/battle_model.h"
#include "client/battle_model/model/events_data.h"
#include "client/core/events/events_system.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

std::string NameOf(const PlayerModelBase& player, const BattleModel& battle) {
    // The nickname is escaped before the colour tag is added, so tags in a name show as text while
    // ours still works.
    const std::string name = ui::EscapeTags(player.UserNickname);
    return battle.IsSelf(player.PlayerId) ? "<color=#FFAF00>" + name + "</color>" : name;
}

}  // namespace

void UIBattleLogRowView::Refresh(const std::string& attackerNickname, const std::string& victimNickname,
                                 float creationTime) {
    CreationTime = creationTime;
    messsageText.SetText(attackerNickname + " <sprite name=skull> " + victimNickname);
}

void UIBattleLogView::Init(const BattleModel& model) {
    battleModel = model;
    clock = EveryFrame().Subscribe([this] {
        currentTime += Time::Delta();
        // Rows are queued in order of creation, so checking the front is enough. A row made at 10
        // goes once the clock passes 12.5, at most one per frame.
        if (!rowsQueue.empty() && currentTime > rowsQueue.front()->CreationTime + ShowTime) RemoveOldest();
    });
}

void UIBattleLogView::DrawLog(int attackerId, int victimId) {
    const auto attacker = battleModel->FindPlayer(attackerId);
    const auto victim = battleModel->FindPlayer(victimId);
    if (!attacker || !victim) return;
    auto& row = FindTemplate("row").Create<UIBattleLogRowView>(Root());
    row.Refresh(NameOf(*attacker, *battleModel), NameOf(*victim, *battleModel), currentTime);
    rowsQueue.push_back(&row);
    // A fourth row pushes out the oldest, even if its time is not up.
    if (rowsQueue.size() > SizeLimit) RemoveOldest();
}

void UIBattleLogView::RemoveOldest() {
    rowsQueue.front()->Root().Remove();
    rowsQueue.pop_front();
}

void UIBattleLogPresenter::Init() {
    listening = EventsSystem::Instance().GetEvent<EventsData::PlayerDeadEvent>().Subscribe(
        [this](const auto& death) { uiBattleLogView.DrawLog(death.AttackerId, death.VictimId); });
}

}  // namespace Tavrin::Ostra::Client
