// The five pages of the settings window.
#pragma once

#include <string_view>

#include "client/ui_shared/settings/ui_settings_language_chooser.h"
#include "client/ui_shared/settings/ui_settings_typed_toggle_controller.h"
#include "client/ui_shared/settings/ui_settings_window_model.h"

namespace Tavrin::Ostra::Client {

// A page lives between Init, which fills the widgets and subscribes, and Deinit, which drops the
// subscriptions. Calling Init twice without a Deinit between them would leave two handlers on the
// same widget.
class UISettingsWindowGroupBase : public ui::View {
public:
    virtual void Init(UISettingsWindowModel& windowModel) = 0;
    // An override has to call this one too, or the handlers stay attached after the page is
    // closed.
    virtual void Deinit() { disposable.Clear(); }

protected:
    // The row holds a "slider" and the "percent" of its maximum that it stands at.
    void BindSlider(std::string_view rowId, ObservableValue<float>& setting, float maximum);
    // Copies the setting into the toggle once, then writes the toggle's changes back. A later
    // change of the setting from elsewhere does not move the toggle.
    void BindToggle(std::string_view toggleId, ObservableValue<bool>& setting);
    void OnClick(std::string_view buttonId, std::function<void()> action);

    // Holds the subscriptions made by the three helpers as well as those that the pages add
    // themselves.
    DisposableGroup disposable;
};

class UISettingsWindowGraphicsGroup final : public UISettingsWindowGroupBase {
public:
    void Init(UISettingsWindowModel& windowModel) override;

private:
    // Numbered by quality, from 0, while the frame toggles below go by frames per second.
    UISettingsTypedToggleController& qualityToggleController = Attach<UISettingsTypedToggleController>("quality");
    UISettingsTypedToggleController& frameToggleController = Attach<UISettingsTypedToggleController>("frameRate");
};

class UISettingsWindowSoundsGroup final : public UISettingsWindowGroupBase {
public:
    void Init(UISettingsWindowModel& windowModel) override;
    // The audio mode is applied only now, since changing it restarts the sound.
    void Deinit() override;

private:
    UISettingsTypedToggleController& audioModeToggles = Attach<UISettingsTypedToggleController>("audioMode");
    // Set by Init and not owned. Deinit tests it, so closing a page that was never opened is
    // allowed.
    UserLocalSettingsSystem* settings = nullptr;
};

class UISettingsWindowControlsGroup final : public UISettingsWindowGroupBase {
public:
    void Init(UISettingsWindowModel& windowModel) override;
};

class UISettingsWindowMiscGroup final : public UISettingsWindowGroupBase {
public:
    static constexpr LocalizationLanguage InternationalLanguage = LocalizationLanguage::English;

    // The chooser's panel is handed in because it is attached to an element given by the caller,
    // not found by name within this page.
    explicit UISettingsWindowMiscGroup(ui::Element& chooserPanel)
        : languageChooser(ui::Attach<UISettingsLanguageChooser>(chooserPanel)) {}

    void Init(UISettingsWindowModel& windowModel) override;
    void Deinit() override;

private:
    UISettingsLanguageChooser& languageChooser;
    ui::Text& currentLanguageText = Find<ui::Text>("currentLanguageText");
};

class UISettingsWindowSupportGroup final : public UISettingsWindowGroupBase {
public:
    void Init(UISettingsWindowModel& windowModel) override;

private:
    // Rewrites the id, version and index lines in the current language. It runs from the language
    // subscription that Init makes, so Deinit ends it.
    void Redraw(const MetaModel& metaModel);

    ui::Text& idText = Find<ui::Text>("idText");
    ui::Text& versionText = Find<ui::Text>("versionText");
    ui::Text& indexText = Find<ui::Text>("indexText");
};

}  // namespace Tavrin::Ostra::Client
