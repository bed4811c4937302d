/*
 * Sets the lock of each battle pool from the player's level when the window opens, and requests a
 * battle on a click.
 */
#include "client/ui_lobby/battle_entry/ui_battle_mode_window.h"

#include "client/core/localization/localization_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_lobby/battle_entry/battle_variants.h"
#include "client/ui_shared/widgets/battle_button.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIBattleModeWindow);

UIBattleModeWindowModel::UIBattleModeWindowModel(IGameSystemLocator& locator)
    : metaModel(locator.GetSystem<MetaModel>()) {}

int UIBattleModeWindowModel::Level() const {
    return metaModel.UserLevel.Get();
}

void UIBattleModeWindow::OnWindowOpen(UIBattleModeWindowModel& /*model*/) {
    ShowLock("zeroImage", EasyLevel);
    ShowLock("fiveImage", MediumLevel);
    ShowLock("twentyImage", HardLevel);
    // The handler checks no level and passes none on: the locks above only inform.
    OnClick("battleButton", [this] {
        CloseWindow();
        RequestBattle(BattleModeType::SoloDM);
    });
}

void UIBattleModeWindow::ShowLock(std::string_view id, int requiredLevel) {
    ui::Element& lock = Find(id);
    // Levels count from zero but are shown from one: at level 3 the MediumLevel lock (4) is on,
    // and its text says 5.
    lock.SetActive(Model().Level() < requiredLevel);
    lock.Find<ui::Text>("lockText").SetText(Format(Localize("content_unavailable"), requiredLevel + 1));
}

}  // namespace Tavrin::Ostra::Client
