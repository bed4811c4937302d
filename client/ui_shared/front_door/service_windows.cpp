/*
 * Wires the buttons of the maintenance and upgrade windows to their models: one resets the game
 * through the recovery system, the other opens a store address on the device. The header's OnBack
 * overrides call the same model methods, so going back does what the button does.
 */
#include "client/ui_shared/front_door/service_windows.h"

#include "client/core/state_machine/recovery_system.h"
#include "engine/device/device.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIMaintenanceWindow);
OSTRA_WINDOW(UIUpgradeRequiredWindow);
OSTRA_WINDOW(UIConnectionFailedWindow);
OSTRA_WINDOW(UIBattleEnternetError);

UIMaintenanceWindowModel::UIMaintenanceWindowModel(IGameSystemLocator& locator)
    : recoverySystem(locator.GetSystem<RecoverySystem>()) {}

void UIMaintenanceWindowModel::Reload() const {
    recoverySystem.Reset();
}

void UIMaintenanceWindow::OnWindowOpen(UIMaintenanceWindowModel& model) {
    OnClick("reloadButton", [&model] { model.Reload(); });
}

void UIUpgradeRequiredWindowModel::ExecutePayload() const {
    Loop::Service<Device>().OpenUrl(upgradeAndroidUrl);
}

void UIUpgradeRequiredWindow::OnWindowOpen(UIUpgradeRequiredWindowModel& model) {
    OnClick("actionButton", [&model] { model.ExecutePayload(); });
}

}  // namespace Tavrin::Ostra::Client
