// What the settings window edits, and its ways out to support and to the community pages.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window_model.h"

namespace Tavrin::Ostra::Client {

enum class UISettingsCategoryType { Graphics, Sounds, Controls, Misc, Support };

class UISettingsWindowModel final : public UIWindowModelAsync {
public:
    UISettingsWindowModel(IGameSystemLocator& locator, bool isLobby, UISettingsCategoryType categoryType);

    void SaveChanges() const;

    void OpenKarvo() const;
    static void OpenFaq();
    static void OpenPolicy();
    Task<> OpenFacebookCommunity();
    Task<> OpenTwitterCommunity();
    Task<> OpenVkCommunity();
    Task<> OpenInstagramCommunity();
    Task<> OpenYoutubeCommunity();

    IGameSystemLocator& GameSystemLocator;
    const bool IsLobby;
    const UISettingsCategoryType CategoryType;  // The page to show first.
    Client::UserLocalSettingsSystem& UserLocalSettingsSystem;

private:
    Task<> CommonSocialHandler(std::string taskType, std::string url);
};

}  // namespace Tavrin::Ostra::Client
