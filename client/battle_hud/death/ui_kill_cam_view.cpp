/*
 * Fills the death screen from the event of the player's own death. Init starts listening and hides
 * the killer's log; OnPlayerDead looks up the attacker and the weapon, fills in what it finds and
 * then shows the log. The respawn indicator is initialised and released along with the view.
 */
#include "client/battle_hud/death/ui_kill_cam_view.h"

#include "client/battle_hud/controls/ui_battle_equipement_collect.h"
#include "client/battle_model/model/battle_model.h"
#include "client/battle_model/model/events_data.h"
#include "client/core/content/content_system.h"
#include "client/core/events/events_system.h"
#include "client/core/resources/resource_system.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {
namespace {

// The grenade has no grades.
constexpr std::string_view UngradedWeaponId = "5d5ec1d50d00ac3a9085582a";
constexpr int HighestGradeWithPips = 4;

}  // namespace

void UIKillCamWeaponItem::Init(const WeaponContentDataDocument& weaponContent, int weaponGrade, bool showGrade) {
    ResourceSystem::Instance().SetPictureAsync(icon, weaponContent.weaponOrthoPictureId);
    name.SetKey(weaponContent.weaponNameKey);
    rarityBg.SetColor(QualityColorOf(weaponContent));
    // Grades up to 4 light that many pips, so 3 lights three of them; 5 and above show fullRating
    // instead. Without showGrade both are off.
    fullRating.SetActive(showGrade && weaponGrade > HighestGradeWithPips);
    listRating.SetActive(showGrade && weaponGrade <= HighestGradeWithPips);
    for (int grade = 1; ui::Element * pip : listRating.Children()) pip->SetActive(weaponGrade >= grade++);
}

void UIKillCamView::Init(BattleModel& model, BattleProxySystem& battleProxySystem) {
    battleModel = model;
    RespawnIndicator.Init(model, battleProxySystem);
    deaths = EventsSystem::Instance().GetEvent<EventsData::PlayerDeadEvent>().Subscribe([this](const auto& death) {
        if (battleModel->IsSelf(death.VictimId)) OnPlayerDead(death);
    });
    killerLog.SetActive(false);
}

void UIKillCamView::Deinit() {
    RespawnIndicator.Deinit();
    deaths.Dispose();
}

void UIKillCamView::OnPlayerDead(const EventsData::PlayerDeadEvent& death) {
    const auto attacker = battleModel->FindPlayer(death.AttackerId);
    // With no known attacker the log is left as it was, hidden by Init or by the last OnHidden.
    if (!attacker) return;
    attackerNickname.SetLiteral(attacker->UserNickname);

    const auto* const weapon = GetContent<WeaponContentDataCollection>().TryGetValue(death.WeaponContentd);
    // An unknown weapon hides just its item; the killer's name is still shown.
    enemyWeaponItem.Root().SetActive(weapon != nullptr);
    if (weapon) enemyWeaponItem.Init(*weapon, death.WeaponGrade, death.WeaponContentd != UngradedWeaponId);
    killerLog.SetActive(true);
}

}  // namespace Tavrin::Ostra::Client
