/*
 * Shows the booster's state as a coloured icon and a text, recomputed from the server time at each
 * TimeChanged.
 */
#include "client/ui_lobby/main_window/ui_booster_widget.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "engine/data/text.h"
#include "engine/ui/interface.h"

namespace Tavrin::Ostra::Client {

// The handler keeps references to the model and the time system, so both must outlive the
// subscription.
void UIBoosterWidget::Init(const MetaModel& metaModel, const TimeSystem& timeSystem, IGameSystemLocator& /*locator*/) {
    const auto refresh = [this, &metaModel, &timeSystem] {
        ShowTimeLeft(metaModel.BoostersModel.BoosterEndTime - timeSystem.GetCurrentServerTime());
    };
    disposable += timeSystem.TimeChanged.Subscribe(refresh);
    // Called once directly, so the widget is right before the first time change arrives.
    refresh();
    disposable += button.Clicked.Subscribe(
        [] { UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Premium, UIWindowId::MainWindow); });
}

void UIBoosterWidget::ShowTimeLeft(std::int64_t milliseconds) {
    // An end time that is reached or past gives zero or less, and both count as not active.
    const bool active = milliseconds > 0;
    boosterIcon.SetColor(ui::ThemeColor(active ? "accent" : "faint"));
    // Whole seconds plus one, so a running booster never shows zero: 500 ms gives 0 + 1 = 1, and
    // 59,999 ms gives 60. An exact 60,000 ms gives 61.
    boosterText.SetText(
        active ? Format(Localize("item_booster_active"), SimpleUIUtils::FormatTimeReduced(milliseconds / 1000 + 1))
               : Localize("item_booster_not_active"));
}

}  // namespace Tavrin::Ostra::Client
