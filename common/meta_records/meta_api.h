// The paths and headers of the meta server's HTTP interface.
#pragma once

namespace Tavrin::Ostra::Client {

// Gives the HTTP header names and the request paths as constants, so a caller joins a server's
// address with one of them and need not spell a path itself. Every path begins with a slash and
// holds no host, so an address ending in a slash would give two in a row. Being inline constexpr,
// each constant is one object however many sources include the header. The strings are the
// contract with the server: a constant may be renamed freely, its text may not.
inline constexpr char MetaContentTypeKey[] = "Content-Type";
// HTTP header names ignore case, so a search through received headers must too.
inline constexpr char MetaTokenKey[] = "x-auth-token";

// Its reply supplies server addresses, so this call itself needs an address known beforehand.
inline constexpr char MetaApiGetSlaveInfo[] = "/api/get_slave_info";
inline constexpr char MetaApiRegister[] = "/api/register";
inline constexpr char MetaApiAuth[] = "/api/auth";
// Settles a bind that reported a conflict, with one account to keep and one to reset.
inline constexpr char MetaApiChoose[] = "/api/choose";
inline constexpr char MetaApiBind[] = "/api/bind";
inline constexpr char MetaApiUnbind[] = "/api/unbind";
inline constexpr char MetaApiContent[] = "/api/get_content";
inline constexpr char MetaApiGetServerTime[] = "/api/get_server_time";
inline constexpr char MetaApiNickname[] = "/api/change_nickname";
inline constexpr char MetaApiModel[] = "/api/get_model";
// The constant says reward and the path does not; the path is what the server sees.
inline constexpr char MetaApiSetAttributeReward[] = "/api/set_attribute";
inline constexpr char MetaApiGetAttributeReward[] = "/api/get_attribute";
inline constexpr char MetaApiSendProblemDescription[] = "/api/send_problem_description";
inline constexpr char MetaApiClientLog[] = "/api/client_log";
inline constexpr char MetaApiUpgradeWeapon[] = "/api/upgrade_weapon";
inline constexpr char MetaApiSpeedUpWeapon[] = "/api/speedup_weapon";
inline constexpr char MetaApiSetCurrentBag[] = "/api/set_current_bag";
inline constexpr char MetaApiSetWeaponSlot[] = "/api/set_weapon_slot";
inline constexpr char MetaApiEquipWeapon[] = "/api/equip_weapon";
inline constexpr char MetaApiSetServerTimer[] = "/api/set_server_timer";
inline constexpr char MetaApiSetWeaponSkin[] = "/api/set_weapon_skin";
inline constexpr char MetaApiUpdateCustomizationActiveItems[] = "/api/update_customization_active_items";
inline constexpr char MetaApiOpenChest[] = "/api/open_chest";
inline constexpr char MetaApiOpenDailyChest[] = "/api/open_daily_chest";
inline constexpr char MetaApiRentWeapon[] = "/api/rent_weapon";
inline constexpr char MetaApiGetCustomOfferList[] = "/api/get_custom_offer_list";
inline constexpr char MetaApiTakeCustomOfferReward[] = "/api/take_custom_offer_reward";
inline constexpr char MetaApiPurchaseItem[] = "/api/purchase_item";
inline constexpr char MetaApiSoftPurchase[] = "/api/soft_purchase";
// This path adds "single_", while the next has no such word, so a path cannot be worked out from
// the constant's name.
inline constexpr char MetaApiBattlePurchase[] = "/api/single_battle_purchase";
inline constexpr char MetaApiBattleSoftPurchase[] = "/api/battle_soft_purchase";
inline constexpr char MetaApiCheckHardPurchase[] = "/api/check_hard_purchase";
inline constexpr char MetaApiCheckAdvertReward[] = "/api/check_advert_reward";
inline constexpr char MetaApiGetAdvertReward[] = "/api/get_advert_reward";
inline constexpr char MetaApiCheckDelayedBooster[] = "/api/check_delayed_booster";
inline constexpr char MetaApiConfirmDelayedBooster[] = "/api/confirm_delayed_booster";
inline constexpr char MetaApiGetActiveMarathons[] = "/api/get_active_marathons";
inline constexpr char MetaApiGetTaskList[] = "/api/get_task_list";
// If the reply to a take was lost, the repeat is refused with 409 and TakenAlreadyError.
// IsTakenAlready wants both the code and the exact text, so any other conflict remains a failure.
inline constexpr char MetaApiTakeTaskReward[] = "/api/take_task_reward";
inline constexpr char MetaApiGetSeasonList[] = "/api/get_battle_season_list";
// Takes one stage of a pass, so a repeat can meet the same refusal as for a task.
inline constexpr char MetaApiTakeSeasonReward[] = "/api/take_battle_season_reward";
inline constexpr char MetaApiTakeMarathonReward[] = "/api/take_marathon_reward";
inline constexpr char MetaApiDoubleLastBattleRewarde[] = "/api/double_last_battle_reward";
inline constexpr char MetaApiTakeIndividualMarathonReward[] = "/api/take_individual_marathon_reward";
inline constexpr char MetaApiTakeContractReward[] = "/api/take_contract_reward";
inline constexpr char MetaApiCheckLevelUp[] = "/api/check_level_up";
inline constexpr char MetaApiRegisterRateUsEvent[] = "/api/register_rate_us_event";
inline constexpr char MetaApiGetRetentionReward[] = "/api/get_retention_reward";
inline constexpr char MetaApiAdvanceTask[] = "/api/advance_task";
// Reads a result, while set_single_battle_result, further down, sends one.
inline constexpr char MetaApiBattleResult[] = "/api/get_battle_result";
inline constexpr char MetaApiAfterBattleSync[] = "/api/after_battle_sync";
inline constexpr char MetaApiLeagueRewardSync[] = "/api/league_reward_sync";
inline constexpr char MetaApiGetLeagueRating[] = "/api/get_league_rating";
inline constexpr char MetaApiGetActiveRatings[] = "/api/get_active_ratings";
inline constexpr char MetaApiGetHistory[] = "/api/get_history";
inline constexpr char MetaApiCheckRatingReward[] = "/api/check_rating_reward";
inline constexpr char MetaApiSetSingleBattleResult[] = "/api/set_single_battle_result";
inline constexpr char MetaApiGetSelfBattleModel[] = "/api/get_self_user_battle_model";
inline constexpr char MetaApiPing[] = "/api/ping";

}  // namespace Tavrin::Ostra::Client
