/*
 * Connects the pages of the settings window to the stored settings and the window model. Init puts
 * the current values into the widgets and subscribes to them, after which a change goes straight
 * to the setting, with no confirming step. The language and the audio mode differ: one waits for
 * the chooser's Applied, the other for Deinit. The subscriptions gather in the base class's group,
 * and their handlers hold references to the settings and the model, so Deinit has to run before
 * either goes away.
 */
#include "client/ui_shared/settings/ui_settings_groups.h"

#include <algorithm>
#include <array>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "common/content/battle_content.h"
#include "common/content/settings_content.h"
#include "engine/data/text.h"
#include "engine/device/device.h"
#include "engine/ui/widgets/slider.h"

namespace Tavrin::Ostra::Client {

namespace {

// Indexed by the quality's number, from 0 to 3: quality 2 brings 60. A new quality needs an entry
// here.
constexpr std::array FrameRateByQuality = {30, 45, 60, 120};
// The slider's full position, shown as 100%, stores 0.6.
constexpr float MaxMusicLevel = 0.6F;
constexpr float MaxFXLevel = 1;

// A guest's user id is also its password, and this page ends up in screenshots.
std::string Masked(const std::string& userId) {
    // Shows at most four characters and at most a quarter of the id: 20 characters show 4, 8 show
    // 2, and 3 show none. The number of dots is fixed, so it does not tell the length.
    return Utf8Left(userId, std::min<std::size_t>(4, userId.size() / 4)) + "••••••••";
}

}  // namespace

// The slider works in the setting's own units, and the percentage is only for display: 0.3 with a
// maximum of 0.6 reads 50%. The setting is captured by reference and must outlive the
// subscription.
void UISettingsWindowGroupBase::BindSlider(std::string_view rowId, ObservableValue<float>& setting, float maximum) {
    auto& slider = Find(rowId).Find<ui::Slider>("slider");
    auto& percent = Find(rowId).Find<ui::Text>("percent");
    slider.SetRange(0, maximum);
    // A stored value above the maximum, as when the limit has since been lowered, starts at the
    // end of the slider: 0.9 with a maximum of 0.6 becomes 0.6.
    slider.Value.Set(std::min(setting.Get(), maximum));
    disposable += slider.Value.Subscribe([&setting, &percent, maximum](float value) {
        // A maximum of 0 would divide by zero, so it reads as 0%.
        percent.SetText(Format("{0:0}%", maximum > 0 ? value / maximum * 100 : 0.0F));
        setting.Set(value);
    });
}

void UISettingsWindowGroupBase::BindToggle(std::string_view toggleId, ObservableValue<bool>& setting) {
    auto& toggle = Find<ui::Toggle>(toggleId);
    toggle.IsOn.Set(setting.Get());
    disposable += toggle.IsOn.Subscribe([&setting](bool isOn) { setting.Set(isOn); });
}

void UISettingsWindowGroupBase::OnClick(std::string_view buttonId, std::function<void()> action) {
    disposable += Find<ui::Button>(buttonId).Clicked.Subscribe(std::move(action));
}

void UISettingsWindowGraphicsGroup::Init(UISettingsWindowModel& windowModel) {
    UserLocalSettingsSystem& settings = windowModel.UserLocalSettingsSystem;
    // Both toggles are restored before the handlers are attached. The other way round, restoring
    // the quality could replace the player's own frame rate with the one that the quality brings.
    qualityToggleController.Toggle(settings.QualityGraphicsType.Get());
    frameToggleController.Toggle(settings.TargetFrameRate.Get());

    // A quality brings its frame rate along; the player may pick another afterwards.
    disposable += qualityToggleController.Changed.Subscribe([this, &settings](int quality) {
        settings.QualityGraphicsType.Set(quality);
        // The frame toggles are addressed by the rate itself, 30 or 60, not by position. The new
        // rate is stored by the frame toggle's own handler. A quality outside the table throws
        // std::out_of_range.
        frameToggleController.Toggle(FrameRateByQuality.at(quality));
        settings.Save();
    });
    disposable += frameToggleController.Changed.Subscribe([&settings](int rate) {
        settings.TargetFrameRate.Set(rate);
        settings.Save();
    });
}

void UISettingsWindowSoundsGroup::Init(UISettingsWindowModel& windowModel) {
    // Kept because Deinit gets no window model and still has to write the audio mode.
    settings = &windowModel.UserLocalSettingsSystem;
    BindSlider("musicLevel", settings->MusicLevel, MaxMusicLevel);
    BindToggle("musicLevelToggle", settings->IsMusicAllowed);
    BindSlider("fxLevel", settings->FXLevel, MaxFXLevel);
    BindToggle("fxLevelToggle", settings->IsFXAllowed);

    // The enum's number selects the toggle here, and Deinit casts the toggle's index back to the
    // enum, so the order of the toggles and the values of AudioMode must agree.
    audioModeToggles.Toggle(static_cast<int>(settings->AudioMode.Get()));
    // Where the user's default mode is mono, the other two modes cannot be picked.
    for (const char* id : {"autoMode", "stereoMode"})
        Find(id).SetInteractable(settings->UserDefaultAudioMode != AudioMode::Mono);
}

void UISettingsWindowSoundsGroup::Deinit() {
    UISettingsWindowGroupBase::Deinit();
    // The pointer is null if the page was never initialised, and then there is nothing to write.
    if (settings) settings->AudioMode.Set(static_cast<AudioMode>(audioModeToggles.CurrentToggleIndex()));
}

void UISettingsWindowControlsGroup::Init(UISettingsWindowModel& windowModel) {
    UserLocalSettingsSystem& settings = windowModel.UserLocalSettingsSystem;
    // The upper ends of both sliders come from content, so a changed limit there moves what 100%
    // means.
    const auto& limits = GetContent<GameSettingsContentDataCollection>();
    BindSlider("cameraSensitivity", settings.Sensitivity, limits.MaxGeneralSensitivity());
    BindSlider("scopeSensitivity", settings.ScopeSensitivity, limits.MaxScopeSensitivity());
    BindToggle("autoShootingToggle", settings.AutoShooting);
}

void UISettingsWindowMiscGroup::Init(UISettingsWindowModel& windowModel) {
    OnClick("languageButton", [this] { languageChooser.Show(); });
    // Nothing happens while the player browses the languages; the language and its label change
    // together once a choice is applied.
    disposable += languageChooser.Applied.Subscribe([this](const LanguageChoice& choice) {
        LocalizationSystem::Instance().CurrentLanguage().Set(choice.Language);
        currentLanguageText.SetKey(choice.LocalizationCode);
    });

    std::vector<LocalizationLanguage> offered = GetContent<MetaSettingsContentDataCollection>().AvailableLanguages();
    // Removing and then inserting puts the international language first exactly once, whether or
    // not content lists it: German, English, French becomes English, German, French.
    std::erase(offered, InternationalLanguage);
    offered.insert(offered.begin(), InternationalLanguage);
    languageChooser.Init(offered, LocalizationSystem::SystemLanguage(), windowModel.UserLocalSettingsSystem);
}

void UISettingsWindowMiscGroup::Deinit() {
    UISettingsWindowGroupBase::Deinit();
    // The chooser's own state is not part of the subscription group, so it is closed down
    // separately.
    languageChooser.Deinit();
}

void UISettingsWindowSupportGroup::Init(UISettingsWindowModel& windowModel) {
    OnClick("supportButton", [&windowModel] { windowModel.OpenKarvo(); });
    // The FAQ and the policy need no window model, so these functions are passed as they are,
    // without a capture.
    OnClick("usageButton", UISettingsWindowModel::OpenFaq);
    OnClick("policyButton", UISettingsWindowModel::OpenPolicy);
    OnClick("facebookButton", [&windowModel] { windowModel.OpenFacebookCommunity(); });
    OnClick("twitterButton", [&windowModel] { windowModel.OpenTwitterCommunity(); });
    OnClick("vkButton", [&windowModel] { windowModel.OpenVkCommunity(); });
    OnClick("instagramButton", [&windowModel] { windowModel.OpenInstagramCommunity(); });
    OnClick("youtubeButton", [&windowModel] { windowModel.OpenYoutubeCommunity(); });

    const MetaModel& metaModel = windowModel.GameSystemLocator.GetSystem<MetaModel>();
    OnClick("clipboardButton", [this, &metaModel] {
        // Copies the user's index, not the id, which the page shows only in masked form.
        Loop::Service<Device>().SetClipboard(std::to_string(metaModel.Index));
        UISystem::Instance().UITooltip.Show("ui_clipboard_copied", indexText);
    });
    // The three lines are built from localized patterns, so a change of language has to write them
    // again.
    disposable += LocalizationSystem::Instance().CurrentLanguage().Subscribe([this, &metaModel] { Redraw(metaModel); });
}

void UISettingsWindowSupportGroup::Redraw(const MetaModel& metaModel) {
    // The window stays open through a reset, which reloads the language while no table answers.
    if (!LocalizationSystem::HasInstance()) return;
    idText.SetLiteral(Format(Localize("ui_settings_support_id_format"), Masked(metaModel.UserId.Get())));
    versionText.SetText(Format(Localize("ui_settings_support_version_format"), MetaModel::UserVersion()));
    indexText.SetText(Format(Localize("ui_settings_support_index_format"), metaModel.Index));
}

}  // namespace Tavrin::Ostra::Client
