/*
 * Turns a kind of destination, such as a store page, a profile page or the lobby, into an object
 * that leads the player there. HelperFactories maps each listed kind to a factory; the factory
 * takes the system locator and the model of the window it is run from, and returns a helper whose
 * ExecuteInternal does the work. Most helpers just open a window through UIStack, while others
 * publish an event, go back to the lobby or visit a community page. What a helper needs to know,
 * such as a weapon type or a hint flag, is fixed when it is made.
 */
#include "client/ui_social/guidance/ui_helpers.h"

#include "client/core/events/events_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_shared/front_door/connection_watcher_system.h"
#include "client/ui_shared/settings/ui_settings_window_model.h"
#include "client/ui_social/adverts/ui_advert_widget.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "client/ui_store/bank/ui_bank_window.h"

namespace Tavrin::Ostra::Client {

namespace {

// Holds the tie to the window's opening for as long as the visit runs, whatever becomes of the helper.
Task<> VisitWhileOpen(Task<> visit, Subscription untilClosed) {
    // Both parameters are taken by value, so the coroutine's own frame keeps them after the caller
    // has returned; references would dangle at the first suspension. Once the visit is over the
    // subscription is dropped, and a later closing of the window has nothing left to cancel.
    co_await visit;
    untilClosed.Dispose();
}

}  // namespace

void UIHelperArsenal::ExecuteInternal() {
    UIStack::Instance().Open<UIArsenalWindow>();
}

void UIHelperArsenalStore::ExecuteInternal() {
    UIStack::Instance().Open<UIArsenalStoreWindow>(weaponType, hint);
}

// Led from the lobby's tooltip or a step of its tutorial, nothing would bring the tasks back.
void UIHelperBank::ExecuteInternal() {
    // The top window has to be read before the bank opens, because afterwards the bank itself
    // could be on top. With the tasks on top, back leads to TasksWindow; with another window
    // there, or none at all, it leads to MainWindow.
    const UIWindowBase* top = UISystem::Instance().GetTopMostWindow();
    const bool fromTasks = top && top->WindowId() == UIWindowId::TasksWindow;
    UIStack::Instance().Open<UIBankWindow>(banktemCategory,
                                           fromTasks ? UIWindowId::TasksWindow : UIWindowId::MainWindow);
}

void UIHelperBattleSearch::ExecuteInternal() {
    // No window is opened here: the request goes out as an event, with the solo mode fixed, and
    // its subscribers take it from there.
    EventsSystem::Instance().Publish(BattleRequestArgs{BattleModeType::SoloDM});
}

UIHelperMainWindow::UIHelperMainWindow(IGameSystemLocator& locator, std::optional<FeatureType> focus)
    : featureHighlighterSystem(locator.GetSystem<FeatureHighlighterSystem>()), focus(focus) {}

void UIHelperMainWindow::ExecuteInternal() {
    // The feature is named before the lobby comes back, so the request for its mark is already
    // made when the lobby shows. Without a focus this only returns to the lobby.
    if (focus) featureHighlighterSystem.PointAt(*focus);
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
}

UIHelperModifyEquippedMain::UIHelperModifyEquippedMain(IGameSystemLocator& locator)
    : gameSystemLocator(locator), metaModel(locator.GetSystem<MetaModel>()) {}

std::shared_ptr<WeaponModel> UIHelperModifyEquippedMain::WeakestEquippedWeapon(IGameSystemLocator& locator) {
    // The time is read once, so that all the grades are compared as of the same moment.
    const std::int64_t now = locator.GetSystem<TimeSystem>().GetCurrentServerTime();
    std::shared_ptr<WeaponModel> candidate;
    for (const auto& weapon : locator.GetSystem<WeaponSystem>().GetEquippedWeapons()) {
        // The strict comparison keeps the earlier weapon on a tie: with grades 3, 2, 2 the
        // candidate goes from the first to the second and stays there. The null check lets the
        // first weapon in without a comparison.
        if (!candidate || weapon->GetCurrentGrade(now) < candidate->GetCurrentGrade(now)) candidate = weapon;
    }
    return candidate;
}

void UIHelperModifyEquippedMain::ExecuteInternal() {
    const auto weapon = WeakestEquippedWeapon(gameSystemLocator);
    // The result is null when nothing is equipped, and the lines below dereference it, so this
    // exit has to come first.
    if (!weapon) {
        UIStack::Instance().Open<UIArsenalWindow>();
        return;
    }
    const auto model = std::make_shared<UIWeaponModel>(weapon, weapon->Content());
    // Both arguments are the same model object, not two equal ones, so a change made through one
    // shows in the other.
    UIStack::Instance().Open<UIArsenalModifyWindow>(model, model);
}

void UIHelperProfile::ExecuteInternal() {
    UIStack::Instance().Open<UIProfileWindow>(uIProfileCategoryType, changeNicknameHint);
}

void UIHelperRating::ExecuteInternal() {
    UIStack::Instance().Open<UILeagueWindow>(false);
}

// The settings' model knows the pages and their tasks; its window stays closed.
void UIHelperSocialURL::ExecuteInternal() {
    const auto settings =
        std::make_shared<UISettingsWindowModel>(gameSystemLocator, true, UISettingsCategoryType::Graphics);
    settings->Init();
    // The task is kept in a variable because two places share it: VisitWhileOpen awaits it, and
    // the handler on the context window's Closed cancels it. The context is held weakly and locked
    // only after the visit has been started; when there is none, the visit runs with nothing tied
    // to it.
    Task<> visit;
    switch (socialNetworkType) {
        case SocialNetworkType::vk:
            visit = settings->OpenVkCommunity();
            break;
        case SocialNetworkType::fb:
            visit = settings->OpenFacebookCommunity();
            break;
        case SocialNetworkType::twitter:
            visit = settings->OpenTwitterCommunity();
            break;
        case SocialNetworkType::youtube:
            visit = settings->OpenYoutubeCommunity();
            break;
        case SocialNetworkType::instagram:
            visit = settings->OpenInstagramCommunity();
            break;
    }
    // The task is counted all the same; only the page is not opened over another window.
    if (const auto context = contextWindowModel.lock())
        VisitWhileOpen(visit, context->Closed.Subscribe([visit] { visit.Cancel(); }));
}

UIHelperTutorial::UIHelperTutorial(IGameSystemLocator& locator)
    : persistenceSystem(locator.GetSystem<PersistenceSystem>()),
      connectionWatcherSystem(locator.GetSystem<ConnectionWatcherSystem>()) {}

void UIHelperTutorial::ExecuteInternal() {
    UISystem::Instance().CloseTopMostWindow();
    connectionWatcherSystem.ResetState(true);
}

// The cast gives null both for a null context and for one that is not a UIWindowModelAsync. The
// fallback must be made before the advert model, which is handed a dereferenced
// waitingWindowModel; the helper holds that model by shared pointer, so it lives at least as long
// as the helper.
UIHelperWatchAdvert::UIHelperWatchAdvert(const HelperSystem::Context& contextWindowModel, IGameSystemLocator& locator)
    : waitingWindowModel(std::dynamic_pointer_cast<UIWindowModelAsync>(contextWindowModel)),
      locator(locator),
      metaModel(locator.GetSystem<MetaModel>()) {
    if (!waitingWindowModel) waitingWindowModel = std::make_shared<UIWindowModelAsync>();
    uiAdvertWidgetModel = std::make_shared<UIAdvertWidgetModel>(locator, *waitingWindowModel);
}

bool UIHelperWatchAdvert::CanExecute() const {
    // Asked afresh at each call, since both answers change with time. With an advert ready, a time
    // left of 5 refuses, while 0 or less allows.
    return uiAdvertWidgetModel->AdvertState() && uiAdvertWidgetModel->TimeLeft() <= 0;
}

void UIHelperWatchAdvert::ExecuteInternal() {
    uiAdvertWidgetModel->Watch();
}

// Several kinds share a helper class and differ only in the arguments: ArsenalStoreMain and
// ArsenalStoreSMG both open the SMG page without a hint, and EnterYourNickname is ProfileGeneral
// with the hint on. A new kind needs an entry here to get a factory.
std::map<HelperSystem::UIHelperType, HelperSystem::Factory> HelperFactories() {
    using enum HelperSystem::UIHelperType;
    using Context = HelperSystem::Context;
    using Network = UIHelperSocialURL::SocialNetworkType;
    // This lambda makes factories rather than helpers. The inner one must capture by copy, because
    // it is stored in the map and runs long after these parameters are gone.
    const auto store = [](WeaponType type, bool hint) -> HelperSystem::Factory {
        return [type, hint](IGameSystemLocator& locator, const Context& /*context*/) {
            return std::make_shared<UIHelperArsenalStore>(locator, type, hint);
        };
    };
    const auto profile = [](UIProfileCategoryType category, bool hint) -> HelperSystem::Factory {
        return [category, hint](IGameSystemLocator& locator, const Context& /*context*/) {
            return std::make_shared<UIHelperProfile>(category, locator, hint);
        };
    };
    // Only these factories pass the context on, as the visit may have to end with the window it
    // was started from.
    const auto social = [](Network network) -> HelperSystem::Factory {
        return [network](IGameSystemLocator& locator, const Context& context) {
            return std::make_shared<UIHelperSocialURL>(network, locator, context);
        };
    };
    const auto bank = [](IGameSystemLocator& locator, const Context& /*context*/) {
        return std::make_shared<UIHelperBank>(StoreItemCategory::Gold, locator);
    };
    // Keys must be unique: std::map keeps one entry for a key, so a repeated kind would silently
    // lose one of its factories.
    return {
        {Arsenal, [](IGameSystemLocator& locator,
                     const Context& /*context*/) { return std::make_shared<UIHelperArsenal>(locator); }},
        {ArsenalStoreMain, store(WeaponType::SMG, false)},
        {ArsenalStoreSecondary, store(WeaponType::Pistol, false)},
        {ArsenalStoreMainRifles, store(WeaponType::Rifle, true)},
        {ArsenalStoreSMG, store(WeaponType::SMG, false)},
        {ArsenalStoreRifle, store(WeaponType::Rifle, false)},
        {ArsenalStoreShotGun, store(WeaponType::ShGun, false)},
        {ArsenalStorePistol, store(WeaponType::Pistol, false)},
        {BankGold, bank},
        {ModifyEquippedMain,
         [](IGameSystemLocator& locator, const Context& /*context*/) {
             return std::make_shared<UIHelperModifyEquippedMain>(locator);
         }},
        {ProfileAccount, profile(UIProfileCategoryType::Account, false)},
        {ProfileGeneral, profile(UIProfileCategoryType::General, false)},
        {OpenVK, social(Network::vk)},
        {OpenFB, social(Network::fb)},
        {OpenTwitter, social(Network::twitter)},
        {OpenInstagram, social(Network::instagram)},
        {OpenYouTube, social(Network::youtube)},
        {OpenFreeChest,
         [](IGameSystemLocator& locator, const Context& /*context*/) {
             return std::make_shared<UIHelperMainWindow>(locator, FeatureType::FreeChest);
         }},
        {WatchAdvert, bank},
        {Tutorial, [](IGameSystemLocator& locator,
                      const Context& /*context*/) { return std::make_shared<UIHelperTutorial>(locator); }},
        {BattleSearch, [](IGameSystemLocator& /*locator*/,
                          const Context& /*context*/) { return std::make_shared<UIHelperBattleSearch>(); }},
        {Rating, [](IGameSystemLocator& locator,
                    const Context& /*context*/) { return std::make_shared<UIHelperRating>(locator); }},
        {EnterYourNickname, profile(UIProfileCategoryType::General, true)},
    };
}

}  // namespace Tavrin::Ostra::Client
