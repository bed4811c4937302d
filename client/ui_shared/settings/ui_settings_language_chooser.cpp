/*
 * Builds one drawer for each offered language plus a last one for the automatic choice, and keeps
 * pointers to them in `drawers`. Init must come before Show, since finding the active drawer reads
 * the settings and the list that Init sets up. A click on a drawer only marks it as selected; the
 * apply button records whether it is the automatic one, saves and emits Applied with its choice.
 * Deinit undoes Init but leaves alone the subscriptions to the apply and skip buttons, which the
 * constructor made.
 */
#include "client/ui_shared/settings/ui_settings_language_chooser.h"

#include "client/core/persistence/user_local_settings_system.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

class UISettingsLanguageDrawer final : public ui::View {
public:
    explicit UISettingsLanguageDrawer(LanguageChoice choice) : Choice(std::move(choice)) {
        SelectButton.Label().SetKey(Choice.LocalizationCode);
    }

    void ShowSelected(bool selected) { SelectButton.SetStyle(selected ? "tab-selected" : "tab"); }

    const LanguageChoice Choice;
    ui::Button& SelectButton = Find<ui::Button>("selectButton");
};

UISettingsLanguageChooser::UISettingsLanguageChooser() {
    whileAlive += Find<ui::Button>("applyButton").Clicked.Subscribe([this] { ApplyButtonHandler(); });
    whileAlive += Find<ui::Button>("skipButton").Clicked.Subscribe([this] { Hide(); });
}

void UISettingsLanguageChooser::Init(const std::vector<LocalizationLanguage>& languages,
                                     LocalizationLanguage systemLanguage, UserLocalSettingsSystem& settings) {
    userLocalSettingsSystem = &settings;
    for (const LocalizationLanguage language : languages) AddDrawer({language, "language_" + EnumName(language)});
    // Has to be added after the languages: GetActiveDrawer and ApplyButtonHandler know the
    // automatic drawer only by its being the last.
    AddDrawer({systemLanguage, "ui_settings_automatic"});
    Applied.Emit(GetActiveDrawer().Choice);
}

void UISettingsLanguageChooser::Deinit() {
    Hide();
    clicks.Clear();
    selectedLanguageDrawer = nullptr;
    for (UISettingsLanguageDrawer* drawer : std::exchange(drawers, {})) drawer->Root().Remove();
}

void UISettingsLanguageChooser::Show() {
    Select(GetActiveDrawer());
    Root().SetActive(true);
}

void UISettingsLanguageChooser::AddDrawer(LanguageChoice choice) {
    auto& drawer = drawerTemplate.Create<UISettingsLanguageDrawer>(list, std::move(choice));
    clicks += drawer.SelectButton.Clicked.Subscribe([this, &drawer] { Select(drawer); });
    drawers.push_back(&drawer);
}

UISettingsLanguageDrawer& UISettingsLanguageChooser::GetActiveDrawer() const {
    if (userLocalSettingsSystem->IsLanguageAutomatic.Get()) return *drawers.back();
    for (UISettingsLanguageDrawer* drawer : drawers) {
        // The automatic drawer carries a language too, so it is passed over here: with drawers A,
        // B and automatic (C) and a stored C, the result is A, not the automatic one.
        if (drawer != drawers.back() && drawer->Choice.Language == userLocalSettingsSystem->Language.Get())
            return *drawer;
    }
    return *drawers.front();
}

void UISettingsLanguageChooser::Select(UISettingsLanguageDrawer& drawer) {
    selectedLanguageDrawer = &drawer;
    for (UISettingsLanguageDrawer* each : drawers) each->ShowSelected(each == &drawer);
}

void UISettingsLanguageChooser::ApplyButtonHandler() {
    Hide();
    // Nothing is selected until Show or a click on a drawer, nor after Deinit.
    if (!selectedLanguageDrawer) return;
    userLocalSettingsSystem->IsLanguageAutomatic.Set(selectedLanguageDrawer == drawers.back());
    userLocalSettingsSystem->Save();
    Applied.Emit(selectedLanguageDrawer->Choice);
}

}  // namespace Tavrin::Ostra::Client
