// Turns a text key into the words of the player's language: from the server's table, or else from the built-in one
// that covers the time before content arrives. Labels written as "@key" follow it by themselves.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/core/state_machine/game_system.h"
#include "common/content/content_enums.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class LocalizationContentDataCollection;

class LocalizationSystem final : public IGameSystem, public ActiveInstance<LocalizationSystem> {
public:
    static constexpr LocalizationLanguage FallbackLanguage = LocalizationLanguage::English;

    LocalizationSystem();
    ~LocalizationSystem() override;

    void Init(IGameSystemLocator& locator) override;
    void InitWhenContentReady();
    void Deinit() override;

    // A key that neither table has is shown as itself.
    std::string Localize(std::string_view key) const;

    // Setting it switches the language everywhere.
    ObservableValue<LocalizationLanguage>& CurrentLanguage() const;
    static LocalizationLanguage SystemLanguage();

private:
    const std::string* GetLocalization(const LocalizationContentDataCollection* table, const std::string& key) const;

    UserLocalSettingsSystem* userSettingsSystem = nullptr;
    std::unique_ptr<LocalizationContentDataCollection> resourcesLocalization;
    const LocalizationContentDataCollection* remoteLocalization = nullptr;
    DisposableGroup disposable;
};

inline std::string Localize(std::string_view key) {
    return LocalizationSystem::Instance().Localize(key);
}

}  // namespace Tavrin::Ostra::Client
