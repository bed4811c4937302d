/*
 * Builds the list of window openings in a fixed order; nothing opens until a caller runs an
 * entry's Open. Each entry pairs a name and a window id with a lambda, which goes through UIStack
 * for some windows and through UISystem for others. A window with several tabs or variants gets
 * one entry for each, with the same id and a different name. Some lambdas look up content when
 * they run, while the arsenal ones carry a weapon chosen when the list was built. The order
 * matters for the season windows, since one entry reads the window that an earlier one opened.
 */
#include "tests/tools/bench/window_openings.h"

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/ui_social/friends/ui_friends_window.h"
#include "client/ui_social/friends/ui_groups_management_window.h"
#include "client/ui_social/friends/ui_groups_window.h"
#include "client/ui_social/friends/ui_invite_friend_window.h"
#include "client/ui_social/friends/ui_mail_window.h"
#include "client/ui_social/guidance/ui_rate_us_window.h"
#include "client/ui_social/profile/ui_league_progress.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_social/profile/ui_profile_window.h"
#include "client/ui_social/profile/ui_rating_window.h"
#include "client/ui_social/progress/ui_contract_window.h"
#include "client/ui_social/progress/ui_individual_marathon_window.h"
#include "client/ui_social/progress/ui_marathon_window.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "client/ui_social/season/ui_battle_season_buy_windows.h"
#include "client/ui_social/season/ui_battle_season_store_window.h"
#include "client/ui_social/season/ui_battle_season_window.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "client/ui_store/arsenal/ui_upgrade_weapon_window.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/bank/ui_custom_offers.h"
#include "client/ui_store/bank/ui_offer_windows.h"
#include "client/ui_store/bank/ui_purchase_windows.h"
#include "client/ui_store/customization/ui_customization_edit_window.h"
#include "client/ui_store/customization/ui_customization_window.h"
#include "common/content/progression_content.h"
#include "common/content/settings_content.h"
#include "common/content/store_content.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

namespace {

// The loadout, the store at the kind of the equipped main weapon, and that weapon's modify and upgrade windows.
void AddArsenalOpenings(IGameSystemLocator& locator, std::vector<WindowOpening>& openings) {
    // Read while the list is built, so the player's weapons must be loaded by then; with none
    // equipped, the whole list fails here. Weapons equipped later do not change the openings.
    const auto equipped = locator.GetSystem<WeaponSystem>().GetEquippedWeapons();
    Expect(!equipped.empty(), "A player always has a weapon in hand.");
    // One model is shared by the store, modify and upgrade openings. Each lambda holds its own
    // shared pointer, so the model lives on after this function returns, for as long as one of
    // those openings exists.
    const auto weapon = std::make_shared<UIWeaponModel>(equipped.front(), equipped.front()->Content());
    openings.push_back(
        {"ArsenalWindow", UIWindowId::ArsenalWindow, [] { UIStack::Instance().Open<UIArsenalWindow>(); }});
    openings.push_back({"ArsenalStoreWindow", UIWindowId::ArsenalStoreWindow, [weapon] {
                            // The weapon type is read from the shared model when the window opens,
                            // so the store shows the same weapon that the next two entries work
                            // on.
                            UIStack::Instance().Open<UIArsenalStoreWindow>(weapon->contentPart.weaponType, false);
                        }});
    // The same weapon is passed for both arguments.
    openings.push_back({"ArsenalModifyWindow", UIWindowId::ArsenalModifyWindow,
                        [weapon] { UIStack::Instance().Open<UIArsenalModifyWindow>(weapon, weapon); }});
    openings.push_back({"UpgradeWeaponWindow", UIWindowId::UpgradeWeaponWindow,
                        [weapon] { UIStack::Instance().Open<UIUpgradeWeaponWindow>(weapon); }});
}

}  // namespace

std::vector<WindowOpening> WindowOpenings(IGameSystemLocator& locator) {
    std::vector<WindowOpening> openings;
    // The settings decide how many bank entries there are: three allowed categories give three
    // entries, and none gives none. The tab goes into the name to tell them apart, as they share
    // one window id.
    for (const StoreItemCategory tab : GetContent<MetaSettingsContentDataCollection>().BankAllowedCategories()) {
        openings.push_back({"BankWindow_" + std::string(EnumName(tab)), UIWindowId::BankWindow,
                            [tab] { UIStack::Instance().Open<UIBankWindow>(tab, UIWindowId::MainWindow); }});
    }
    // The offer lambdas below keep a reference to this collection, not a copy. It must stay loaded
    // for as long as the openings may be run.
    const auto& settings = GetContent<MetaSettingsContentDataCollection>();
    openings.push_back({"ConfirmPurchaseWindow", UIWindowId::ConfirmPurchaseWindow, [] {
                            // The item is looked up at each opening, so the content must have an
                            // entry under this key by then. The purchase gets its real products
                            // and prices, but the callback at the end does nothing.
                            const auto& medkits = GetContent<StoreItemContentDataCollection>().GetValue("store_medkit");
                            UIStack::Instance().Open<UIConfirmPurchaseWindow>(
                                "", UIItemModel::ListFrom(medkits.products), medkits.prices, UIWindowId::MainWindow,
                                [] {});
                        }});
    openings.push_back({"CurrencyWindow", UIWindowId::CurrencyWindow,
                        [] { UIStack::Instance().Open<UICurrencyWindow>(MoneyType::Gold, UIWindowId::MainWindow); }});
    // The offer id is read from the settings at the moment of opening, not when the list is built;
    // the popup below does the same with the battle reward's offer.
    openings.push_back({"OfferWindow", UIWindowId::OfferWindow,
                        [&settings] { UIStack::Instance().Open<UIOfferWindow>(settings.DelayedOfferId()); }});
    openings.push_back({"OfferPopupWindow", UIWindowId::OfferPopupWindow, [&settings] {
                            UISystem::Instance().Open<UIOfferPopupWindow>(settings.BattleRewardOfferId());
                        }});
    openings.push_back({"CustomOfferRotatorWindow", UIWindowId::CustomOfferRotatorWindow,
                        [] { UIStack::Instance().Open<UICustomOfferRotatorWindow>(""); }, true});
    // Must stay ahead of the buy window's entry, which takes its season from this window.
    openings.push_back({"BattleSeasonWindow", UIWindowId::BattleSeasonWindow,
                        [] { UIStack::Instance().Open<UIBattleSeasonWindow>(); }, true});
    // With the season that the season window has just loaded, as its upgrade button opens it.
    openings.push_back({"BattleSeasonBuyWindow", UIWindowId::BattleSeasonBuyWindow, [] {
                            // Needs the season window to have been opened and its season to have
                            // arrived: the instance is dereferenced at once, and the season is
                            // taken without a fallback. Run alone or earlier, this entry has
                            // nothing to show.
                            const auto& season = dynamic_cast<const UIBattleSeasonWindow&>(
                                *UISystem::Instance().TryGetInstance(UIWindowId::BattleSeasonWindow));
                            UIStack::Instance().Open<UIBattleSeasonBuyWindow>(season.ActiveSeason().value());
                        }});
    // The queue pointer is null, so this window is opened without a queue.
    openings.push_back({"BattleSeasonIncentiveWindow", UIWindowId::BattleSeasonIncentiveWindow,
                        [] { UISystem::Instance().Open<UIBattleSeasonIncentiveWindow>(std::shared_ptr<UIQueue>()); }});
    openings.push_back({"BattleSeasonStoreWindow", UIWindowId::BattleSeasonStoreWindow,
                        [] { UIStack::Instance().Open<UIBattleSeasonStoreWindow>(UIWindowId::MainWindow); }, true});
    for (const UIProfileCategoryType tab :
         {UIProfileCategoryType::General, UIProfileCategoryType::History, UIProfileCategoryType::Account}) {
        // The tab is captured by value, because the loop variable is gone by the time the lambda
        // runs.
        openings.push_back({"ProfileWindow_" + std::string(EnumName(tab)), UIWindowId::ProfileWindow,
                            [tab] { UIStack::Instance().Open<UIProfileWindow>(tab, false); }, true});
    }
    for (const bool afterBattle : {false, true}) {
        // Two entries for one window: false gives "LeagueWindow" and true
        // "LeagueWindow_AfterBattle", and the same flag goes to the window.
        openings.push_back({afterBattle ? "LeagueWindow_AfterBattle" : "LeagueWindow", UIWindowId::LeagueWindow,
                            [afterBattle] { UIStack::Instance().Open<UILeagueWindow>(afterBattle); }, true});
    }
    openings.push_back({"LeagueProgressWindow", UIWindowId::LeagueProgressWindow, [] {
                            // Takes the first league in the content, which must have at least one
                            // stage. The value passed is ten above that stage's limit: a limit of
                            // 100 gives 110.
                            const auto& league = GetContent<LeagueContentDataCollection>().GetValues().front();
                            UISystem::Instance().Open<UILeagueProgressWindow>(
                                MetaModelResponse::League{league._id, 1, league.stages.front().limit + 10});
                        }});
    openings.push_back({"RatingWindow", UIWindowId::RatingWindow,
                        [] { UIStack::Instance().Open<UIRatingWindow>(UIRatingWindowModel::CriteriaType::kills); },
                        true});
    openings.push_back({"RatingRewardWindow", UIWindowId::RatingRewardWindow, [] {
                            // The reward is dereferenced without a check, so the content must
                            // provide one for index 0.
                            UISystem::Instance().Open<UIRatingRewardWindow>(*UIRatingWindowModel::GetUserReward(0));
                        }});
    openings.push_back(
        {"FriendsWindow", UIWindowId::FriendsWindow, [] { UIStack::Instance().Open<UIFriendsWindow>(); }});
    openings.push_back({"InviteFriendWindow", UIWindowId::InviteFriendWindow,
                        [] { UIStack::Instance().Open<UIInviteFriendWindow>(); }});
    openings.push_back({"GroupsWindow", UIWindowId::GroupsWindow,
                        [] { UIStack::Instance().Open<UIGroupsWindow>(UIWindowId::MainWindow); }});
    openings.push_back({"GroupsManagementWindow", UIWindowId::GroupsManagementWindow,
                        [] { UIStack::Instance().Open<UIGroupsManagementWindow>(); }});
    openings.push_back({"MailWindow", UIWindowId::MailWindow, [] { UIStack::Instance().Open<UIMailWindow>(); }});
    openings.push_back({"CustomizationWindow", UIWindowId::CustomizationWindow, [] {
                            // The doll receiver is asked for at opening time, so it is the lobby's
                            // current one and not one from when the list was built.
                            UIStack::Instance().Open<UICustomizationWindow>(UICustomizationTab::Outfit,
                                                                            UISystem::Instance().LobbyDollReceiver());
                        }});
    openings.push_back({"CustomizationEditWindow", UIWindowId::CustomizationEditWindow, [] {
                            // The content or account must yield at least one outfit, as the first
                            // is taken for editing.
                            const auto outfits =
                                UICustomizationModelBase::GetItemsForCategory(CustomizationType::Outfit);
                            // Each opening gets a new stash, so nothing kept in it carries over
                            // from one opening to the next.
                            UISystem::Instance().Open<UICustomizationEditWindow>(
                                UISystem::Instance().LobbyDollReceiver(), std::make_shared<UICustomizationStash>(),
                                false, outfits.front());
                        }});
    for (const bool afterBattle : {false, true}) {
        // The same pairing as for the league window: one id, two names, and the flag passed on.
        openings.push_back({afterBattle ? "TasksWindow_AfterBattle" : "TasksWindow", UIWindowId::TasksWindow,
                            [afterBattle] { UIStack::Instance().Open<UITasksWindow>(afterBattle); }, true});
    }
    openings.push_back(
        {"ContractWindow", UIWindowId::ContractWindow, [] { UIStack::Instance().Open<UIContractWindow>(); }});
    openings.push_back({"IndividualMarathonWindow", UIWindowId::IndividualMarathonWindow,
                        [] { UIStack::Instance().Open<UIIndividualMarathonWindow>(); }});
    openings.push_back(
        {"MarathonWindow", UIWindowId::MarathonWindow, [] { UIStack::Instance().Open<UIMarathonWindow>(); }});
    openings.push_back({"RateUsWindow", UIWindowId::RateUsWindow, [] { UIStack::Instance().Open<UIRateUsWindow>(); }});
    // The locator is needed only here, to find the weapon system; the other entries reach their
    // content and systems through global access.
    AddArsenalOpenings(locator, openings);
    return openings;
}

}  // namespace Tavrin::Ostra::Client
