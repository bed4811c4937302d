/*
 * Keeps a table from helper type to action, filled once by Init and read by NewFromEnum, which
 * wraps an action in a UIHelper for the caller to execute when it likes. The actions open windows,
 * visit community pages, restart the connection or publish a battle request.
 * ConvertWeaponTypeToHelperType stands apart from the table and needs no instance.
 */
#include "client/ui_lobby/guidance/helper_system.h"

#include "client/core/events/events_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/ui_shared/front_door/connection_watcher_system.h"
#include "client/ui_shared/settings/ui_settings_window_model.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_social/profile/ui_profile_window.h"

namespace Tavrin::Ostra::Client {

// Some of the stored actions hold the locator by reference, so it must outlive both the table and
// the helpers made from it.
void HelperSystem::Init(IGameSystemLocator& locator) {
    // The settings' model knows the community pages and their tasks; its window stays closed.
    const auto visit = [&locator](void (UISettingsWindowModel::*openPage)()) {
        // The page is passed as a pointer to a member function, and a settings model is made anew
        // at each visit. The temporary shared pointer keeps that model alive until the call
        // returns.
        return [&locator, openPage] {
            std::invoke(openPage,
                        std::make_shared<UISettingsWindowModel>(locator, true, UISettingsCategoryType::Graphics));
        };
    };
    // Returns an action with both arguments copied into it. The flag is true only for
    // EnterYourNickname, which otherwise opens the same category as ProfileGeneral.
    const auto profile = [](UIProfileCategoryType category, bool changeNicknameHint) {
        return
            [category, changeNicknameHint] { UIStack::Instance().Open<UIProfileWindow>(category, changeNicknameHint); };
    };
    factoryByEnum = {
        {UIHelperType::ProfileAccount, profile(UIProfileCategoryType::Account, false)},
        {UIHelperType::ProfileGeneral, profile(UIProfileCategoryType::General, false)},
        {UIHelperType::EnterYourNickname, profile(UIProfileCategoryType::General, true)},
        {UIHelperType::Rating, [] { UIStack::Instance().Open<UILeagueWindow>(false); }},
        {UIHelperType::OpenVK, visit(&UISettingsWindowModel::OpenVkCommunity)},
        {UIHelperType::OpenFB, visit(&UISettingsWindowModel::OpenFacebookCommunity)},
        {UIHelperType::OpenTwitter, visit(&UISettingsWindowModel::OpenTwitterCommunity)},
        {UIHelperType::OpenInstagram, visit(&UISettingsWindowModel::OpenInstagramCommunity)},
        {UIHelperType::OpenYouTube, visit(&UISettingsWindowModel::OpenYoutubeCommunity)},
        {UIHelperType::OpenFreeChest, [] { UIStack::Instance().BackTo(UIWindowId::MainWindow); }},
        {UIHelperType::Tutorial,
         [&locator] {
             // The window on top is closed before the connection state is reset, so it is not left
             // over the restart.
             UISystem::Instance().CloseTopMostWindow();
             locator.GetSystem<ConnectionWatcherSystem>().ResetState(true);
         }},
        {UIHelperType::BattleSearch,
         [] { EventsSystem::Instance().Publish(BattleRequestArgs{BattleModeType::SoloDM}); }},
    };
    // Published last, so that whoever reaches the system through its instance finds the table
    // filled.
    SetInstance();
}

// Only looks the action up and does not run it. A type without an entry, such as BankGold or
// WatchAdvert, gives an empty result, which callers must check before executing.
std::optional<UIHelper> HelperSystem::NewFromEnum(UIHelperType helperType) const {
    const auto action = factoryByEnum.find(helperType);
    if (action == factoryByEnum.end()) return std::nullopt;
    // The helper takes its own copy of the action, so it does not depend on the table's entry
    // afterwards.
    return UIHelper(action->second);
}

HelperSystem::UIHelperType HelperSystem::ConvertWeaponTypeToHelperType(WeaponType weaponType) {
    switch (weaponType) {
        case WeaponType::Pistol:
            return UIHelperType::ArsenalStorePistol;
        case WeaponType::ShGun:
            return UIHelperType::ArsenalStoreShotGun;
        case WeaponType::SMG:
            return UIHelperType::ArsenalStoreSMG;
        case WeaponType::Rifle:
            return UIHelperType::ArsenalStoreRifle;
        // A weapon type without a store page of its own leads to the arsenal in general.
        default:
            return UIHelperType::Arsenal;
    }
}

}  // namespace Tavrin::Ostra::Client
