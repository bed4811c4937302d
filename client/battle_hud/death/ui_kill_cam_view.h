// What a dead player sees: who the killer was, with which weapon, and the seconds until the respawn.
#pragma once

#include "client/battle_hud/battle_hud_view_base.h"
#include "client/battle_hud/death/ui_respawn_indicator_view.h"

namespace Tavrin::Ostra::Client {

struct WeaponContentDataDocument;

namespace EventsData {
struct PlayerDeadEvent;
}

class UIKillCamWeaponItem final : public ui::View {
public:
    // By default no rating is shown, whatever the grade; a caller must pass showGrade as true to
    // get it.
    void Init(const WeaponContentDataDocument& weaponContent, int weaponGrade = 0, bool showGrade = false);

private:
    ui::Image& icon = Find<ui::Image>("icon");
    ui::Element& rarityBg = Find("rarityBg");
    ui::Text& name = Find<ui::Text>("name");
    ui::Element& listRating = Find("listRating");
    ui::Element& fullRating = Find("fullRating");
};

class UIKillCamView final : public BattleHUDViewBase {
public:
    void Init(BattleModel& model, BattleProxySystem& battleProxySystem);
    void Deinit();

    // Set up by Init, started on each showing and released by Deinit.
    UIRespawnIndicatorView& RespawnIndicator = Attach<UIRespawnIndicatorView>("respawn");

private:
    void OnShown() override { RespawnIndicator.StartIndicator(); }
    // Hiding the log here keeps the last killer from appearing at the next death before
    // OnPlayerDead has filled it, or when the attacker isn't found.
    void OnHidden() override { killerLog.SetActive(false); }
    void OnPlayerDead(const EventsData::PlayerDeadEvent& death);

    ui::Element& killerLog = Find("killerLog");
    ui::Text& attackerNickname = Find<ui::Text>("attackerNickname");
    UIKillCamWeaponItem& enemyWeaponItem = Attach<UIKillCamWeaponItem>("attackerEquipment");
    Handle<BattleModel> battleModel;
    // Disposed by Deinit, since its callback uses this view.
    Subscription deaths;
};

}  // namespace Tavrin::Ostra::Client
