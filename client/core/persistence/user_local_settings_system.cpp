/*
 * Loads and saves the player's settings through the persistence system, and works out the device's
 * language. ForEachSetting is the single list of keys, members and defaults: Init walks it to load
 * and Save walks it to store, so both use the same keys. Init has to run first, since it fills in
 * the defaults that depend on the device and the pointer that Save needs.
 */
#include "client/core/persistence/user_local_settings_system.h"

#include <algorithm>
#include <array>

#include "client/core/logging/log_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/resources/audio_system.h"
#include "engine/device/device.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(UserLocalSettingsSystem);

namespace {

constexpr int HighestQuality = 3;

// Storable admits no enum, so an enum travels as int and is cast back on loading; other types
// travel unchanged.
template <class T>
using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;

// T is deduced from both the setting and the fallback, so a default of a different type does not
// compile.
template <class T>
void Load(const PersistenceSystem& store, const char* key, ObservableValue<T>& setting, T fallback) {
    setting.Set(static_cast<T>(store.GetData<Stored<T>>(key, static_cast<Stored<T>>(fallback))));
}

// The battle ids are plain strings rather than observables, so they come to this overload and
// notify nobody.
void Load(const PersistenceSystem& store, const char* key, std::string& setting, const char* fallback) {
    setting = store.GetData<std::string>(key, fallback);
}

template <class T>
void Store(PersistenceSystem& store, const char* key, const ObservableValue<T>& setting) {
    store.SetData(key, static_cast<Stored<T>>(setting.Get()));
}

void Store(PersistenceSystem& store, const char* key, const std::string& setting) {
    store.SetData(key, setting);
}

}  // namespace

// Each setting with its key in the store and its default.
template <class Visitor>
void UserLocalSettingsSystem::ForEachSetting(Visitor visit) {
    // A value is found again only under the key it was saved with, so renaming a key makes players
    // fall back to the default. A new setting needs one line here to be both loaded and saved.
    visit("userSensetivity", Sensitivity, UserDefaultSensitivity);
    visit("userScopeSensetivity", ScopeSensitivity, UserDefaultScopeSensitivity);
    visit("userAutoShooting", AutoShooting, UserDefaultAutoShooting);
    visit("languageKey", Language, LanguageDefault);
    visit("isLanguageAutomatic", IsLanguageAutomatic, true);
    visit("targetFrameRate", TargetFrameRate, UserDefaultTargetFrameRate);
    visit("QualityGraphicsType", QualityGraphicsType, UserDefaultQualityGraphicsType);
    visit("musicLevel", MusicLevel, UserDefaultMusicLevel);
    visit("isMusicAllowed", IsMusicAllowed, UserDefaultIsMusicAllowed);
    visit("FXLevel", FXLevel, UserDefaultFXLevel);
    visit("isFXAllowed", IsFXAllowed, UserDefaultIsFXAllowed);
    visit("audioMode", AudioMode, UserDefaultAudioMode);
    visit("battleLocationId", BattleLocationId, "");
    visit("battleRoomId", BattleRoomId, "");
    visit("battleModeId", BattleModeId, "");
}

void UserLocalSettingsSystem::Init(IGameSystemLocator& locator) {
    // These two must be set before the walk below, which hands them out as fallbacks.
    LanguageDefault = DeviceLanguage();
    UserDefaultAudioMode = AudioSystem::BestLocalAudioMode();
    persistenceSystem = &locator.GetSystem<PersistenceSystem>();

    // Checked ahead of the walk, because Load casts the stored integer without looking at its
    // range. A stored 7 is removed here, so Load finds no value and takes the default. An absent
    // key reads as 0 and passes.
    if (const int quality = persistenceSystem->GetData<int>("QualityGraphicsType");
        quality < 0 || quality > HighestQuality) {
        LogSystem::Instance().LogWarning("UserLocalSettingsSystem: the stored graphics quality is out of range.");
        persistenceSystem->RemoveData("QualityGraphicsType");
    }
    ForEachSetting(
        [this](const char* key, auto& setting, auto fallback) { Load(*persistenceSystem, key, setting, fallback); });
}

void UserLocalSettingsSystem::Save() {
    Expect(persistenceSystem != nullptr, "The settings are saved before they were loaded.");
    // Writes every setting, changed or not; the default is ignored.
    ForEachSetting([this](const char* key, const auto& setting, auto) { Store(*persistenceSystem, key, setting); });
}

LocalizationLanguage DeviceLanguage() {
    // Indexed by LocalizationLanguage.
    static constexpr std::array<std::string_view, 40> Codes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                                            "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                                            "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
                                                            "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
    const std::string_view locale = Loop::Service<Device>().Locale;
    // The texts come in the two Chinese scripts, and the region tells which is meant.
    if (locale == "zh_CN" || locale == "zh_SG") return LocalizationLanguage::ChineseSimplified;
    // Any other region, as in zh_TW, counts as traditional. A bare "zh" has no underscore and goes
    // on to the table, where it matches index 6.
    if (locale.starts_with("zh_")) return LocalizationLanguage::ChineseTraditional;
    // Only the part before the underscore is looked up: "fr_CA" becomes "fr", index 14. Without an
    // underscore, find gives npos and substr keeps the whole text. The position is cast straight
    // to the enum, so the table and the enum must keep the same order.
    const auto found = std::ranges::find(Codes, locale.substr(0, locale.find('_')));
    return found == Codes.end() ? LocalizationLanguage::Unknown
                                : static_cast<LocalizationLanguage>(found - Codes.begin());
}

}  // namespace Tavrin::Ostra::Client
