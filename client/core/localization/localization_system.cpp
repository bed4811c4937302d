#include "client/core/localization/localization_system.h"

#include "client/core/content/content_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "common/content/localization_content.h"
#include "engine/reactive/loop.h"
#include "engine/scene/resources.h"
#include "engine/ui/interface.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(LocalizationSystem);

namespace {

// Windows stay open through a reset, when no table answers; their labels are translated again after it.
std::string TranslateLabel(std::string_view key) {
    return LocalizationSystem::HasInstance() ? Localize(key) : std::string();
}

void RetranslateLabels() {
    Loop::Service<ui::Interface>().Retranslate();
}

}  // namespace

LocalizationSystem::LocalizationSystem() = default;
LocalizationSystem::~LocalizationSystem() = default;

void LocalizationSystem::Init(IGameSystemLocator& locator) {
    userSettingsSystem = &locator.GetSystem<UserLocalSettingsSystem>();
    resourcesLocalization =
        std::make_unique<LocalizationContentDataCollection>(ReadTextFiles(DataFolder() / "assets/texts"));
    SetInstance();
    Loop::Service<ui::Interface>().SetTranslator(TranslateLabel);
    disposable += CurrentLanguage().Subscribe([this](LocalizationLanguage) {
        userSettingsSystem->Save();
        RetranslateLabels();
    });
}

void LocalizationSystem::InitWhenContentReady() {
    remoteLocalization = &GetContent<LocalizationContentDataCollection>();
    if (userSettingsSystem->IsLanguageAutomatic.Get()) CurrentLanguage().Set(SystemLanguage());
    RetranslateLabels();
}

void LocalizationSystem::Deinit() {
    disposable.Clear();
    ClearInstance();
}

std::string LocalizationSystem::Localize(std::string_view key) const {
    const std::string wanted(key);
    const std::string* text = GetLocalization(remoteLocalization, wanted);
    if (!text) text = GetLocalization(resourcesLocalization.get(), wanted);
    if (text) return *text;
    // Said only of a key that neither table has: the texts of the front door are in the game's own table alone.
    LogSystem::Instance().LogWarning("LocalizationSystem could not find key '" + wanted + "'");
    return wanted;
}

ObservableValue<LocalizationLanguage>& LocalizationSystem::CurrentLanguage() const {
    return userSettingsSystem->Language;
}

LocalizationLanguage LocalizationSystem::SystemLanguage() {
    return DeviceLanguage();
}

// English stands in for a language that the table lacks, not for a key that the language lacks.
const std::string* LocalizationSystem::GetLocalization(const LocalizationContentDataCollection* table,
                                                       const std::string& key) const {
    if (!table) return nullptr;
    const LocalizationContentDataDocument* document = table->TryGetLocalization(CurrentLanguage().Get());
    if (!document) document = table->TryGetLocalization(FallbackLanguage);
    if (!document) return nullptr;

    const auto found = document->localization.find(key);
    if (found != document->localization.end()) return &found->second;
    return nullptr;
}

}  // namespace Tavrin::Ostra::Client
