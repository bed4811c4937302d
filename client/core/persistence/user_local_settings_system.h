// The player's preferences on this device. Setting one changes only memory, until Save.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "common/content/content_enums.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

enum class AudioMode { Auto = 1, Mono = 2, Stereo = 3 };

class UserLocalSettingsSystem final : public IGameSystem {
public:
    static constexpr float UserDefaultSensitivity = 2.61F;
    static constexpr float UserDefaultScopeSensitivity = 2.61F;
    static constexpr bool UserDefaultAutoShooting = true;
    static constexpr int UserDefaultTargetFrameRate = 45;
    static constexpr int UserDefaultQualityGraphicsType = 2;
    static constexpr float UserDefaultMusicLevel = 0.3F;
    static constexpr bool UserDefaultIsMusicAllowed = true;
    static constexpr float UserDefaultFXLevel = 0.3F;
    static constexpr bool UserDefaultIsFXAllowed = true;

    // Loads every setting, so what was not saved is lost at a reset.
    void Init(IGameSystemLocator& locator) override;
    void Save();

    ObservableValue<float> Sensitivity;
    ObservableValue<float> ScopeSensitivity;
    ObservableValue<bool> AutoShooting;
    ObservableValue<LocalizationLanguage> Language{LocalizationLanguage::English};
    ObservableValue<bool> IsLanguageAutomatic;
    ObservableValue<int> TargetFrameRate;
    ObservableValue<int> QualityGraphicsType;
    ObservableValue<float> MusicLevel;
    ObservableValue<bool> IsMusicAllowed;
    ObservableValue<float> FXLevel;
    ObservableValue<bool> IsFXAllowed;
    ObservableValue<Client::AudioMode> AudioMode;
    std::string BattleLocationId;
    std::string BattleRoomId;
    std::string BattleModeId;

    // Taken from the device at each Init.
    LocalizationLanguage LanguageDefault = LocalizationLanguage::English;
    Client::AudioMode UserDefaultAudioMode = Client::AudioMode::Stereo;

private:
    template <class Visitor>
    void ForEachSetting(Visitor visit);

    PersistenceSystem* persistenceSystem = nullptr;
};

// The language of the device's locale, or Unknown.
LocalizationLanguage DeviceLanguage();

}  // namespace Tavrin::Ostra::Client
