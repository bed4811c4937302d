/*
 * Assembles the battle HUD and connects it to a battle. The constructor attaches the views to the
 * elements of a template and leaves the HUD hidden; Init shows it, binds each view to the models
 * it displays, and starts the presenters and the state switcher. The bindings and the per-frame
 * subscription are collected in whileShown, so Deinit can drop them together while the views
 * themselves remain for another Init.
 */
#include "client/battle_hud/battle_hud_controller.h"

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_hud/controls/movement_and_look.h"
#include "client/battle_hud/controls/ui_battle_controls_view.h"
#include "client/battle_hud/controls/ui_battle_equipement_collect.h"
#include "client/battle_hud/controls/ui_battle_weapon_view.h"
#include "client/battle_hud/crosshair/ui_battle_crosshair_view.h"
#include "client/battle_hud/death/ui_battle_bank_view.h"
#include "client/battle_hud/death/ui_kill_cam_view.h"
#include "client/battle_hud/desk_keys.h"
#include "client/battle_hud/markers/player_plates.h"
#include "client/battle_hud/markers/ui_battle_hits_view.h"
#include "client/battle_hud/status/ui_battle_events_controller.h"
#include "client/battle_hud/status/ui_battle_indicators_view.h"
#include "client/battle_hud/status/ui_battle_log_view.h"
#include "client/battle_hud/status/ui_battle_mode_view.h"
#include "client/battle_hud/status/ui_battle_timer_view.h"
#include "client/battle_hud/ui_navigation_view.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/ui_framework/ui_widget.h"
#include "engine/ui/interface.h"
#include "engine/ui/touch/desk_controls.h"
#include "engine/ui/touch/touch_router.h"

namespace Tavrin::Ostra::Client {

// Members are initialised in the order they are declared, and some depend on earlier ones: Root
// comes first, Dialog and KillCam precede Bank, and Log precedes LogPresenter. Moving one of these
// above what it uses would read an uninitialised reference.
struct BattleHUDController::Views {
    // The id must name an element of the HUD template. Further arguments go on to the view being
    // attached, which is how Bank receives the dialog and the respawn indicator.
    template <class V, class... Args>
    V& On(std::string_view id, Args&&... args) {
        return ui::Attach<V>(Root.Find(id), std::forward<Args>(args)...);
    }

    ui::Element& Root;
    UIKillCamView& KillCam = On<UIKillCamView>("killCam");
    UINavigationView& Navigation = On<UINavigationView>("navigation");
    UIBattleTimerView& Timer = On<UIBattleTimerView>("timer");
    UIBattleModeView& Mode = On<UIBattleModeView>("mode");
    // The look element serves twice: it is handed to the controls here and carries the rotation
    // view below.
    UIBattleControlsView& Controls = On<UIBattleControlsView>("controls", Root.Find("look"));
    UIBattleDialogView& Dialog = On<UIBattleDialogView>("dialog");
    UIBattleBankView& Bank = On<UIBattleBankView>("bank", Dialog, KillCam.RespawnIndicator);
    UIBattleCrosshairView& Crosshair = On<UIBattleCrosshairView>("crosshair");
    UIBattleLogView& Log = On<UIBattleLogView>("log");
    UIBattleIndicatorsView& Indicators = On<UIBattleIndicatorsView>("indicators");
    UIRotationView& Rotation = On<UIRotationView>("look");
    // The thumb that fires also aims.
    UIRotationJoystickView& RotationJoystick = On<UIRotationJoystickView>("shootButton");
    UIBattleMovementJoystickView& MovementJoystick = On<UIBattleMovementJoystickView>("move");
    UIBattlePlayersInfoView& PlayersInfo = On<UIBattlePlayersInfoView>("plates");
    UIBattleEventsController& Events = On<UIBattleEventsController>("events");
    UIBattleHitsView& Hits = On<UIBattleHitsView>("hits");
    UIBattleWeaponView& Weapon = On<UIBattleWeaponView>("weapon");
    UIBattleEquipementCollect& EquipementCollect = On<UIBattleEquipementCollect>("collect");

    // Null until Init, which makes a new one for each battle.
    std::shared_ptr<UIRotationViewModel> RotationModel = {};
    UIBattleLogPresenter LogPresenter{Log};
};

BattleHUDController& BattleHUDController::Create(Node& parent) {
    return ui::Template("hud/battle").Create<BattleHUDController>(&parent);
}

// Only Root is passed in; the other members come from their default initialisers. The desk keys
// are bound once here, not on each Init.
BattleHUDController::BattleHUDController() : views(std::make_unique<Views>(Root())) {
    Root().SetActive(false);
    DeskKeys::BindBattle(Root(), views->Controls.WeaponSwitcher);
}

// Defined here because deleting the views needs the complete Views type, which exists only in this
// file.
BattleHUDController::~BattleHUDController() = default;

// The battle model must already hold its local player, who is dereferenced below. Call Deinit
// before another Init, or the earlier bindings would stay in whileShown beside the new ones.
void BattleHUDController::Init(IGameSystemLocator& gameSystemLocator, BattleModel& battleModel,
                               BattleProxySystem& battleProxySystem, BattleCamera& battleCamera,
                               BattleMatchController& battleMatchController, const SystemBattleConfig& battleConfig,
                               BattleProxySystemModel& battleProxySystemModel) {
    Root().SetActive(true);
    GetNode().Require<ui::DeskControls>().SetEnabled(true);
    const std::shared_ptr<PlayerSelfModel> self = battleModel.PlayerSelf;
    // Created before the bindings, because the look area and the fire button share this one model:
    // a drag on either feeds the same rotation.
    views->RotationModel = std::make_shared<UIRotationViewModel>();

    BindWidget(whileShown, views->KillCam, battleModel, battleProxySystem);
    BindWidget(whileShown, views->Navigation, gameSystemLocator, battleProxySystem);
    BindWidget(whileShown, views->Timer, battleModel, battleMatchController);
    BindWidget(whileShown, views->Mode, battleModel, battleMatchController, battleCamera, battleConfig);
    BindWidget(whileShown, views->Controls, self);
    BindWidget(whileShown, views->Bank, std::make_shared<UIBattleBankModel>(battleModel, gameSystemLocator));
    BindWidget(whileShown, views->Dialog);
    BindWidget(whileShown, views->Crosshair, self);
    BindWidget(whileShown, views->Log, battleModel);
    BindWidget(whileShown, views->Indicators, battleModel);
    BindWidget(whileShown, views->Rotation, views->RotationModel);
    BindWidget(whileShown, views->RotationJoystick, views->RotationModel);
    BindWidget(whileShown, views->MovementJoystick);
    BindWidget(whileShown, views->PlayersInfo, *self, battleCamera, battleModel);
    BindWidget(whileShown, views->Events, battleConfig);
    BindWidget(whileShown, views->Hits, battleProxySystemModel, battleModel, battleCamera.CharacterCamera);
    BindWidget(whileShown, views->Weapon, self);
    BindWidget(whileShown, views->EquipementCollect, self, battleProxySystem);

    InitPresenters(battleModel);
    // Bound last, so the views have their models before the switcher starts to work with them.
    BindWidget(whileShown, battleHUDStateSwitcher, battleModel, ViewsOfEachState());
}

void BattleHUDController::InitPresenters(BattleModel& battleModel) {
    BindWidget(whileShown, views->LogPresenter);
    // Dereferences the rotation model, so this must run after Init has created it.
    PresentMoveAndLook(battleModel.PlayerSelf, views->MovementJoystick, *views->RotationModel, whileShown);
    // The battle goes on behind a window, but the player's weapon does not fire on its own there.
    whileShown += EveryFrame().Subscribe([this, self = battleModel.PlayerSelf] {
        // The look area counts as covered when no free point is left on it; a window over just a
        // part of it does not hold fire.
        const bool covered = !Loop::Service<ui::Interface>().Touches().FindFreePoint(Root().Find("look"));
        // Written each frame, so the hold ends by itself once the area is free again. For a dead
        // player it is false, whatever covers the area.
        self->WeaponsModel.HoldFire.Set(covered && !self->HealthModel.IsDead.Get());
    });
}

// Lists which views go with which state. Navigation, Timer, Log and Mode appear in both lists and
// so belong to the living and the dead alike, while the dialog is kept apart as a custom view. The
// provider holds plain pointers, so the views must outlive the switcher's use of them. A new view
// has to be added here as well as bound in Init if its visibility is to follow the state.
BattleHUDStateSwitcherDataProvider BattleHUDController::ViewsOfEachState() const {
    const Views& v = *views;
    BattleHUDStateSwitcherDataProvider provider;
    provider.ViewsMap[BattleHUDState::Alive].Views = {
        &v.Controls,         &v.Navigation,  &v.Timer,  &v.Crosshair, &v.Log,  &v.Indicators, &v.Rotation,
        &v.MovementJoystick, &v.PlayersInfo, &v.Events, &v.Hits,      &v.Mode, &v.Weapon,     &v.EquipementCollect};
    provider.ViewsMap[BattleHUDState::Dead].Views = {&v.Bank, &v.KillCam, &v.Navigation, &v.Timer, &v.Log, &v.Mode};
    provider.CustomViews = {&v.Dialog};
    return provider;
}

void BattleHUDController::Deinit() {
    GetNode().Require<ui::DeskControls>().SetEnabled(false);
    // Ends the bindings and the per-frame fire check together. The lambda's shared pointer to the
    // local player is released along with its subscription.
    whileShown.Clear();
}

}  // namespace Tavrin::Ostra::Client
