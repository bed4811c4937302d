#include "client/ui_social/guidance/helper_system.h"

#include "client/core/events/events_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/ui_shared/front_door/connection_watcher_system.h"
#include "client/ui_shared/settings/ui_settings_window_model.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_social/profile/ui_profile_window.h"
#include "client/ui_store/bank/ui_bank_window.h"

namespace Tavrin::Ostra::Client {

namespace {

// A helper that opens its place whenever it is asked.
HelperSystem::Factory Always(std::function<void()> action) {
    return [action = std::move(action)](IGameSystemLocator& /*locator*/, const HelperSystem::Context& /*context*/) {
        return std::make_shared<UIHelperAction>(action);
    };
}

}  // namespace

void HelperSystem::Init(IGameSystemLocator& locator) {
    gameSystemLocator = &locator;
    // The settings' model knows the community pages and their tasks; its window stays closed.
    const auto visit = [&locator](void (UISettingsWindowModel::*openPage)()) {
        return [&locator, openPage] {
            std::invoke(openPage,
                        std::make_shared<UISettingsWindowModel>(locator, true, UISettingsCategoryType::Graphics));
        };
    };
    const auto profile = [](UIProfileCategoryType category, bool changeNicknameHint) {
        return
            [category, changeNicknameHint] { UIStack::Instance().Open<UIProfileWindow>(category, changeNicknameHint); };
    };
    const auto bank = [] { UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Gold, UIWindowId::TasksWindow); };
    factoryByEnum = {
        {UIHelperType::ProfileAccount, Always(profile(UIProfileCategoryType::Account, false))},
        {UIHelperType::ProfileGeneral, Always(profile(UIProfileCategoryType::General, false))},
        {UIHelperType::EnterYourNickname, Always(profile(UIProfileCategoryType::General, true))},
        {UIHelperType::Rating, Always([] { UIStack::Instance().Open<UILeagueWindow>(false); })},
        {UIHelperType::OpenVK, Always(visit(&UISettingsWindowModel::OpenVkCommunity))},
        {UIHelperType::OpenFB, Always(visit(&UISettingsWindowModel::OpenFacebookCommunity))},
        {UIHelperType::OpenTwitter, Always(visit(&UISettingsWindowModel::OpenTwitterCommunity))},
        {UIHelperType::OpenInstagram, Always(visit(&UISettingsWindowModel::OpenInstagramCommunity))},
        {UIHelperType::OpenYouTube, Always(visit(&UISettingsWindowModel::OpenYoutubeCommunity))},
        {UIHelperType::OpenFreeChest, Always([] { UIStack::Instance().BackTo(UIWindowId::MainWindow); })},
        {UIHelperType::Tutorial, Always([&locator] {
             UISystem::Instance().CloseTopMostWindow();
             locator.GetSystem<ConnectionWatcherSystem>().ResetState(true);
         })},
        {UIHelperType::BattleSearch,
         Always([] { EventsSystem::Instance().Publish(BattleRequestArgs{BattleModeType::SoloDM}); })},
        // The bank's back button returns to the tasks, whoever led there.
        {UIHelperType::BankGold, Always(bank)},
        {UIHelperType::WatchAdvert, Always(bank)},
    };
    for (const auto& [type, place] : places) factoryByEnum[type] = Always([&locator, place] { place(locator); });
    SetInstance();
}

std::shared_ptr<UIHelper> HelperSystem::NewFromEnum(UIHelperType helperType, const Context& contextWindowModel) const {
    const auto factory = factoryByEnum.find(helperType);
    if (factory == factoryByEnum.end()) return nullptr;
    return factory->second(*gameSystemLocator, contextWindowModel);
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
        default:
            return UIHelperType::Arsenal;
    }
}

}  // namespace Tavrin::Ostra::Client
