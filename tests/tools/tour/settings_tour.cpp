/*
 * Walks through the pages of the settings window, photographs each, and opens the language chooser
 * on the page that has it.
 */
#include "client/ui_shared/settings/ui_settings_window_model.h"
#include "engine/data/enum_names.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

TEST_P(Tour, Settings) {
    StartInLobby();
    finger.Tap("settingsButton");
    WaitForWindow(UIWindowId::SettingsWindow);
    for (const UISettingsCategoryType page : EnumValues<UISettingsCategoryType>()) {
        // The page's enum value is used as the tab's index, so the switcher's children must keep
        // the enum's order.
        finger.Tap(*Testing::FindShown("categorySwitcher").Children().at(static_cast<std::size_t>(page)));
        StepFor(300ms);
        Photograph("Settings" + EnumName(page));
        if (page != UISettingsCategoryType::Misc) continue;

        finger.Tap("languageButton");
        StepFor(300ms);
        Photograph("SettingsLanguageChooser");
        finger.Tap("skipButton");
    }
}

}  // namespace Tavrin::Ostra::Client
