/*
 * Gives the settings window its settings store, and opens web pages whose addresses come from the
 * content. Each community method picks a task type and an address and hands both to
 * CommonSocialHandler, which advances the task when in the lobby and then opens the address. The
 * FAQ and policy pages have no task and go straight to OpenUrl.
 */
#include "client/ui_shared/settings/ui_settings_window_model.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/meta_features/platform/karvo_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "common/content/settings_content.h"
#include "engine/data/text.h"
#include "engine/device/device.h"

namespace Tavrin::Ostra::Client {

namespace {

const MetaSettingsContentDataCollection& Addresses() {
    return GetContent<MetaSettingsContentDataCollection>();
}

void OpenUrl(const std::string& url) {
    Loop::Service<Device>().OpenUrl(url);
}

}  // namespace

// Keeps references to the locator and to the settings system that it returns, so both must outlive
// the model.
UISettingsWindowModel::UISettingsWindowModel(IGameSystemLocator& locator, bool isLobby,
                                             UISettingsCategoryType categoryType)
    : GameSystemLocator(locator),
      IsLobby(isLobby),
      CategoryType(categoryType),
      UserLocalSettingsSystem(locator.GetSystem<Client::UserLocalSettingsSystem>()) {}

void UISettingsWindowModel::SaveChanges() const {
    UserLocalSettingsSystem.Save();
}

void UISettingsWindowModel::OpenKarvo() const {
    GameSystemLocator.GetSystem<KarvoSystem>().OpenKarvo();
}

void UISettingsWindowModel::OpenFaq() {
    const LocalizationLanguage language = LocalizationSystem::Instance().CurrentLanguage().Get();
    // The configured address is a pattern, filled in with a value made from the language that is
    // current at the time of the call.
    OpenUrl(Format(Addresses().FaqUrl(), SimpleUIUtils::GetLanguageFormatter(language)));
}

void UISettingsWindowModel::OpenPolicy() {
    OpenUrl(Addresses().PolicyUrl());
}

Task<> UISettingsWindowModel::OpenFacebookCommunity() {
    return CommonSocialHandler(AttributesSystem::FacebookTaskType, Addresses().FacebookCommunityUrl());
}

Task<> UISettingsWindowModel::OpenTwitterCommunity() {
    return CommonSocialHandler(AttributesSystem::TwitterTaskType, Addresses().TwitterCommunityUrl());
}

Task<> UISettingsWindowModel::OpenVkCommunity() {
    return CommonSocialHandler(AttributesSystem::VkTaskType, Addresses().VkCommunityUrl());
}

Task<> UISettingsWindowModel::OpenInstagramCommunity() {
    return CommonSocialHandler(AttributesSystem::InstagramTaskType, Addresses().InstagramCommunityUrl());
}

Task<> UISettingsWindowModel::OpenYoutubeCommunity() {
    return CommonSocialHandler(AttributesSystem::TubeTaskType, Addresses().YoutubeCommunityUrl());
}

// The task comes first, since the browser may put the game in the background.
Task<> UISettingsWindowModel::CommonSocialHandler(std::string taskType, std::string url) {
    // Both strings are taken by value, so the coroutine holds its own copies while it is
    // suspended. Outside the lobby no task is advanced and there is nothing to await before the
    // address opens.
    if (IsLobby) {
        // Held to the end of this block, thus across the await, but released before the address
        // opens.
        const auto busy = Busy();
        co_await GameSystemLocator.GetSystem<AttributesSystem>().AdvanceTask(taskType, 1);
    }
    OpenUrl(url);
}

}  // namespace Tavrin::Ostra::Client
