/*
 * Upgrades one owned weapon grade by grade, setting the current grade against the next. The model
 * keeps both as GradePair and recomputes it after Upgrade; a change in the instance's grade stream
 * makes the window redraw the parameters and the price one frame later. The upgrade button asks
 * CanUpgrade first and leads to the bank if the answer is no. The preview, the price and the
 * pending timer are released in OnWindowClose.
 */
#include "client/ui_store/arsenal/ui_upgrade_weapon_window.h"

#include <algorithm>

#include "client/battle_actors/model_utilities/rotator_control.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/resource_rotator.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_store/arsenal/arsenal_routes.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window_model.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIUpgradeWeaponWindow);

UIUpgradeWeaponWindowModel::UIUpgradeWeaponWindowModel(IGameSystemLocator& locator,
                                                       std::shared_ptr<Client::UIWeaponModel> uiWeaponModel)
    : GameSystemLocator(locator),
      UIWeaponModel(std::move(uiWeaponModel)),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      TimeSystem(locator.GetSystem<Client::TimeSystem>()),
      weaponSkinBakeSystem(locator.GetSystem<WeaponSkinBakeSystem>()),
      weaponSystem(locator.GetSystem<WeaponSystem>()),
      resourceRotator(locator.GetSystem<ResourceRotator>()) {
    // Checked before GetGradePair, which reads the grade from instancePart.
    Expect(UIWeaponModel->IsBought(), "Only an owned weapon is upgraded.");
    GradePair = GetGradePair(*UIWeaponModel);
}

// With 5 grades last is 4: grade 2 gives the entries 2 and 3, while grade 4 gives entry 4 twice.
// The pointers lead into the weapon's own grades, so they hold as long as that vector does.
GradePair UIUpgradeWeaponWindowModel::GetGradePair(const Client::UIWeaponModel& weapon) const {
    const auto& grades = weapon.contentPart.grades;
    Expect(!grades.empty(), "A weapon has at least one grade.");
    const int last = static_cast<int>(grades.size()) - 1;
    // A grade outside the content's range is clamped, so 7 with 3 grades becomes 2.
    const int current = std::clamp(weapon.instancePart()->GetCurrentGrade(TimeSystem.GetCurrentServerTime()), 0, last);
    const int next = std::min(current + 1, last);
    return {&grades[static_cast<std::size_t>(current)], &grades[static_cast<std::size_t>(next)]};
}

bool UIUpgradeWeaponWindowModel::CanUpgrade() const {
    return weaponSystem.CanUpgrade(*UIWeaponModel->instancePart());
}

bool UIUpgradeWeaponWindowModel::HasNextGrade() const {
    return weaponSystem.HasNextGrade(*UIWeaponModel->instancePart());
}

Task<> UIUpgradeWeaponWindowModel::Upgrade() {
    const auto busy = Busy();
    co_await weaponSystem.UpgradeWeapon(*UIWeaponModel->instancePart());
    // GradePair is a stored snapshot and does not follow the instance by itself.
    GradePair = GetGradePair(*UIWeaponModel);
}

void UIUpgradeWeaponWindowModel::OpenBankWindow() const {
    // At the top grade there is no next price; the bank then opens at gold.
    const auto& prices = GradePair.second->prices;
    OpenBank(prices.empty() ? MoneyType::Gold : prices.begin()->first, UIWindowId::UpgradeWeaponWindow);
}

std::shared_ptr<RotatorControl> UIUpgradeWeaponWindowModel::CreateRotator() const {
    return CreateWeaponPreview(resourceRotator, weaponSkinBakeSystem, *UIWeaponModel,
                               static_cast<int>(RotatorAlignment::RightEdge));
}

void UIUpgradeWeaponWindow::OnWindowOpen(UIUpgradeWeaponWindowModel& model) {
    OnClick("upgradeButton", [this] { UpgradeButtonHandler(); });
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::VignetteIndex);
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    BindWidget(titleView, model.UIWeaponModel, model.TimeSystem);
    rotatorControl = model.CreateRotator();
    whileOpen += senderView.RotationStream.Subscribe([this](Vec2 delta) {
        if (rotatorControl) SimpleUIUtils::WeaponRotationHandler(delta, *rotatorControl);
    });
    BindWidget(senderView);
    whileOpen +=
        model.UIWeaponModel->instancePart()->CurrentGradeStream.Subscribe([this] { RefreshWeaponParamsView(); });
    // Fills the view on opening, whether or not the stream emits on subscribing.
    RefreshWeaponParamsView();
    UISystem::Instance().ToggleDoll(false);
}

void UIUpgradeWeaponWindow::RefreshWeaponParamsView() {
    // A frame later, once the grade that was just set has reached every part of the model.
    timerDisposable = FrameTimer(1).Subscribe([this] {
        // The model is read when the timer fires, so the grades shown are those of that moment.
        UIUpgradeWeaponWindowModel& model = Model();
        parametersView.Deinit();
        parametersView.Init(*model.GradePair.first, *model.GradePair.second);
        // The flag is false on the first run, so Deinit is called just for a price that was set
        // up; later runs take the old one down before Init.
        if (std::exchange(priceInited, false)) priceScript.Deinit();
        priceScript.Init(model.GameSystemLocator, model.GradePair.second->prices, UIWindowId::UpgradeWeaponWindow);
        priceInited = true;
    });
}

Task<> UIUpgradeWeaponWindow::UpgradeButtonHandler() {
    UIUpgradeWeaponWindowModel& model = Model();
    if (!model.CanUpgrade()) {
        model.OpenBankWindow();
        co_return;
    }
    co_await model.Upgrade();
    // With no further grade to buy there is nothing left to do here, so the window goes back.
    if (!model.HasNextGrade()) OnBack();
}

void UIUpgradeWeaponWindow::OnWindowClose() {
    // Disposed first, so that a pending refresh cannot set up the views again after they were
    // taken down.
    timerDisposable.Dispose();
    if (std::exchange(priceInited, false)) priceScript.Deinit();
    parametersView.Deinit();
    // The member is emptied before the control is disposed, so the rotation handler finds null
    // instead of a disposed control.
    if (const auto control = std::exchange(rotatorControl, nullptr)) control->Dispose();
}

}  // namespace Tavrin::Ostra::Client
