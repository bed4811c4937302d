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
#include "engine/ui/interface.h"
#include "engine/ui/touch/desk_controls.h"
#include "engine/ui/touch/touch_router.h"

namespace Tavrin::Ostra::Client {

struct BattleHUDController::Views {
    template <class V, class... Args>
    V& On(std::string_view id, Args&&... args) {
        return ui::Attach<V>(Root.Find(id), std::forward<Args>(args)...);
    }

    ui::Element& Root;
    UIKillCamView& KillCam = On<UIKillCamView>("killCam");
    UINavigationView& Navigation = On<UINavigationView>("navigation");
    UIBattleTimerView& Timer = On<UIBattleTimerView>("timer");
    UIBattleModeView& Mode = On<UIBattleModeView>("mode");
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

    std::shared_ptr<UIRotationViewModel> RotationModel = {};
    UIBattleLogPresenter LogPresenter{Log};
};

BattleHUDController& BattleHUDController::Create(Node& parent) {
    return ui::Template("hud/battle").Create<BattleHUDController>(&parent);
}

BattleHUDController::BattleHUDController() : views(std::make_unique<Views>(Root())) {
    Root().SetActive(false);
    DeskKeys::BindBattle(Root(), views->Controls.WeaponSwitcher);
}

BattleHUDController::~BattleHUDController() = default;

void BattleHUDController::Init(IGameSystemLocator& gameSystemLocator, BattleModel& battleModel,
                               BattleProxySystem& battleProxySystem, BattleCamera& battleCamera,
                               BattleMatchController& battleMatchController, const SystemBattleConfig& battleConfig,
                               BattleProxySystemModel& battleProxySystemModel) {
    Root().SetActive(true);
    GetNode().Require<ui::DeskControls>().SetEnabled(true);
    const std::shared_ptr<PlayerSelfModel> self = battleModel.PlayerSelf;
    views->RotationModel = std::make_shared<UIRotationViewModel>();

    views->KillCam.Init(battleModel, battleProxySystem);
    views->Navigation.Init(gameSystemLocator, battleProxySystem);
    views->Timer.Init(battleModel, battleMatchController);
    views->Mode.Init(battleModel, battleMatchController, battleCamera, battleConfig);
    views->Controls.Init(self);
    views->Bank.Init(std::make_shared<UIBattleBankModel>(battleModel, gameSystemLocator));
    views->Dialog.Init();
    views->Crosshair.Init(self);
    views->Log.Init(battleModel);
    views->Indicators.Init(battleModel);
    views->Rotation.Init(views->RotationModel);
    views->RotationJoystick.Init(views->RotationModel);
    views->MovementJoystick.Init();
    views->PlayersInfo.Init(*self, battleCamera, battleModel);
    views->Events.Init(battleConfig);
    views->Hits.Init(battleProxySystemModel, battleModel, battleCamera.CharacterCamera);
    views->Weapon.Init(self);
    views->EquipementCollect.Init(self, battleProxySystem);

    InitPresenters(battleModel);
    battleHUDStateSwitcher.Init(battleModel, ViewsOfEachState());
}

void BattleHUDController::InitPresenters(BattleModel& battleModel) {
    views->LogPresenter.Init();
    PresentMoveAndLook(battleModel.PlayerSelf, views->MovementJoystick, *views->RotationModel, disposable);
    // The battle goes on behind a window, but the player's weapon does not fire on its own there.
    disposable += EveryFrame().Subscribe([this, self = battleModel.PlayerSelf] {
        const bool covered = !Loop::Service<ui::Interface>().Touches().FindFreePoint(Root().Find("look"));
        self->WeaponsModel.HoldFire.Set(covered && !self->HealthModel.IsDead.Get());
    });
}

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
    views->KillCam.Deinit();
    views->Navigation.Deinit();
    views->Timer.Deinit();
    views->Mode.Deinit();
    views->Controls.Deinit();
    views->Bank.Deinit();
    views->Dialog.Deinit();
    views->Crosshair.Deinit();
    views->Log.Deinit();
    views->Indicators.Deinit();
    views->Rotation.Deinit();
    views->RotationJoystick.Deinit();
    views->MovementJoystick.Deinit();
    views->PlayersInfo.Deinit();
    views->LogPresenter.Deinit();
    views->Events.Deinit();
    views->Hits.Deinit();
    views->Weapon.Deinit();
    views->EquipementCollect.Deinit();
    battleHUDStateSwitcher.Deinit();
    disposable.Clear();
}

}  // namespace Tavrin::Ostra::Client
