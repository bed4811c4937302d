// The settings, in the lobby and in battle: five tabs with a page each. Changes take effect at once and are saved when
// the window closes.
#pragma once

#include <array>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_shared/settings/ui_settings_window_model.h"

namespace Tavrin::Ostra::Client {

class UISettingsCategorySwitcher;
class UISettingsWindowGroupBase;

class UISettingsWindow final : public UIWindowAsync<UISettingsWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::SettingsWindow;
    static constexpr std::string_view Layout = "windows/settings";

    UISettingsWindow();

private:
    // Nothing that the window waits for is lost by leaving.
    bool IsBusy() const override { return false; }
    void OnWindowOpen(UISettingsWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override;
    void OnCategorySelected(UISettingsCategoryType category);

    UISettingsCategorySwitcher& categorySwitcher;
    std::array<UISettingsWindowGroupBase*, 5> groups;  // In the order of the categories.
    bool editing = false;
};

}  // namespace Tavrin::Ostra::Client
