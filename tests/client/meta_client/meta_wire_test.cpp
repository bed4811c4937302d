/*
 * Checks the exact text that MetaSystem exchanges with the server: the endpoint and body of its
 * requests, and the keys of the replies it reads. A canned server records what arrives and sends
 * back prepared answers in order, so the tests call a method, await it and look at the last
 * recorded request. Replies are tested without the network, by reading literal JSON into a record
 * and writing it out again. Two more tests cover when the login token changes and how purchases
 * are named.
 */
#include <gmock/gmock.h>

#include "client/meta_client/meta_system.h"
#include "engine/data/json.h"
#include "engine/math/random.h"
#include "tests/support/engine/canned_http_server.h"
#include "tests/support/meta_player.h"

namespace Tavrin::Ostra::Client {

namespace {

// The local server shares the client's records, so only literal text can show a misspelt key.
class MetaWireTest : public LoopTest {
protected:
    // The call has already started when it is passed in; awaiting it makes sure its request is the
    // last one recorded, so calls must be checked one after another. The body is compared from the
    // blank line after the headers to the end, which makes an extra key or another order of keys a
    // failure. The default stands for a request without members.
    template <class Result>
    void ExpectRequest(const Task<Result>& call, const std::string& endpoint, const std::string& body = "{}") {
        Await(call);
        EXPECT_THAT(server.Requests().back(), testing::AllOf(testing::StartsWith("POST /api/" + endpoint + " "),
                                                             testing::EndsWith("\r\n\r\n" + body)));
    }

    // Every key of the text must be read into the record, and the record must have no others.
    template <class Reply>
    static void ExpectKeys(const std::string& members) {
        // The error and code belong to the reply itself, so they are added here and the callers
        // list only the members of their own record.
        const Json sent = Json::Parse(R"({"error":"","code":0,)" + members + "}");
        // A key the record does not know is lost on the way and a key missing from the text
        // appears in the output, so either mistake makes the two texts differ.
        EXPECT_EQ(ToJson(FromJsonValue<Reply>(sent)), sent.Dump());
    }

    // The server comes first because the player is built with its address, and the player comes
    // before the reference taken from it.
    CannedHttpServer server;
    MetaPlayer player{server.Address()};
    MetaSystem& meta = player.Get<MetaSystem>();
};

TEST_F(MetaWireTest, RequestsGoToTheirEndpointsWithTheirKeys) {
    // Only the requests matter here, so each call is answered with a plain refusal, which ends it
    // without a repeat. The stock is larger than the number of calls below; raise it if the list
    // grows past 64, or the later calls will wait for an answer.
    for (int i = 0; i < 64; ++i) server.Answer(400, "No");
    ExpectRequest(meta.Register(), "register");
    ExpectRequest(meta.Auth("t", AuthType::Google), "auth", R"({"authToken":"t","authType":"Google"})");
    ExpectRequest(meta.Bind("t", AuthType::Facebook), "bind", R"({"authToken":"t","authType":"Facebook"})");
    // The literals differ from one argument to the next, so two that change places show up in the
    // body.
    ExpectRequest(meta.Choose("a", "b", "t", AuthType::Game), "choose",
                  R"({"chosenUserId":"a","resetUserId":"b","authToken":"t","authType":"Game"})");
    ExpectRequest(meta.Unbind(AuthType::Google), "unbind", R"({"authType":"Google"})");
    ExpectRequest(meta.GetServerTime(), "get_server_time");
    ExpectRequest(meta.ChangeNickname("n"), "change_nickname", R"({"nickname":"n"})");
    ExpectRequest(meta.SetAttribute("k", "v"), "set_attribute", R"({"key":"k","value":"v"})");
    ExpectRequest(meta.GetAttribute("k"), "get_attribute", R"({"key":"k"})");
    ExpectRequest(meta.SendProblemDescription("p"), "send_problem_description", R"({"problemDescription":"p"})");
    // The caller gives only the text. MetaSystem adds the index itself, and the first log sent
    // carries 1.
    ExpectRequest(meta.ClientLog("l"), "client_log", R"({"index":1,"log":"l"})");
    ExpectRequest(meta.UpgradeWeapon("w"), "upgrade_weapon", R"({"weaponId":"w"})");
    ExpectRequest(meta.SpeedUpWeapon("w"), "speedup_weapon", R"({"weaponId":"w"})");
    ExpectRequest(meta.SetCurrentBag(1), "set_current_bag", R"({"currentBagIndex":1})");
    // Bag and slot are both plain numbers and easy to swap unnoticed, hence the different values 1
    // and 2.
    ExpectRequest(meta.SetWeaponSlot(1, 2, "w"), "set_weapon_slot", R"({"bagIndex":1,"slotIndex":2,"weaponId":"w"})");
    ExpectRequest(meta.EquipWeapon("w"), "equip_weapon", R"({"weaponContentId":"w"})");
    ExpectRequest(meta.RentWeapon("w"), "rent_weapon", R"({"weaponContentId":"w"})");
    ExpectRequest(meta.SetServerTimer("t"), "set_server_timer", R"({"timerId":"t"})");
    ExpectRequest(meta.SetWeaponSkin("w", "s"), "set_weapon_skin",
                  R"({"weaponContentId":"w","weaponSkinContentId":"s"})");
    // The odd spelling of colorindices belongs to the protocol, as do chestIID and marathonCID
    // below. Tidying such a name in a record would break the exchange with the server.
    ExpectRequest(meta.UpdateCustomizationActiveItems({"a"}, {{"a", 2}}), "update_customization_active_items",
                  R"({"activeItems":["a"],"colorindices":{"a":2}})");
    ExpectRequest(meta.OpenChest("c"), "open_chest", R"({"chestIID":"c"})");
    ExpectRequest(meta.OpenDailyChest(), "open_daily_chest");
    ExpectRequest(meta.GetCustomOfferList(), "get_custom_offer_list");
    ExpectRequest(meta.TakeCustomOfferReward("o"), "take_custom_offer_reward", R"({"customOfferId":"o"})");
    // A purchase names itself, afresh each time.
    const auto expectPurchase = [this]<class Result>(const Task<Result>& call, const std::string& endpoint) {
        Await(call);
        // The purchase's name cannot be known beforehand, so a pattern takes the place of the
        // literal: at least eight hexadecimal digits or dashes, with nothing after the closing
        // brace.
        EXPECT_THAT(server.Requests().back(),
                    testing::AllOf(testing::StartsWith("POST /api/" + endpoint + " "),
                                   testing::ContainsRegex(R"(\{"storeItemId":"s","purchaseId":"[0-9a-f-]{8,}"\}$)")));
    };
    expectPurchase(meta.PurchaseItem("s"), "purchase_item");
    expectPurchase(meta.SoftPurchase("s"), "soft_purchase");
    // Unlike the two purchases above, this one sends no purchaseId.
    ExpectRequest(meta.PurchaseBattleItem("s"), "single_battle_purchase", R"({"storeItemId":"s"})");
    // The method takes the season first, while the body has the item first.
    ExpectRequest(meta.BattleSoftPurchase("season", "item"), "battle_soft_purchase",
                  R"({"battleStoreItemId":"item","battleSeasonId":"season"})");
    ExpectRequest(meta.CheckHardPurchase(), "check_hard_purchase");
    ExpectRequest(meta.CheckAdvert("v"), "check_advert_reward", R"({"viewId":"v"})");
    ExpectRequest(meta.GetAdvertReward("a"), "get_advert_reward", R"({"advertItemId":"a"})");
    ExpectRequest(meta.CheckDelayedBooster(), "check_delayed_booster");
    ExpectRequest(meta.ConfirmDelayedBooster("b", true), "confirm_delayed_booster",
                  R"({"accepted":true,"boosterId":"b"})");
    ExpectRequest(meta.GetTaskList(), "get_task_list");
    ExpectRequest(meta.TakeTaskReward("t"), "take_task_reward", R"({"taskContentId":"t"})");
    ExpectRequest(meta.AdvanceTask("vk", 1), "advance_task", R"({"type":"vk","increment":1})");
    ExpectRequest(meta.GetSeasonList(), "get_battle_season_list");
    ExpectRequest(meta.TakeSeasonReward("s", "p", 3), "take_battle_season_reward",
                  R"({"seasonId":"s","passId":"p","index":3})");
    ExpectRequest(meta.TakeMarathonReward("m", 3), "take_marathon_reward", R"({"marathonCID":"m","rewardIndex":3})");
    ExpectRequest(meta.TakeIndividualMarathonReward(3), "take_individual_marathon_reward", R"({"index":3})");
    // The index goes out as given, so -1 reaches the server and is not turned away on the client.
    ExpectRequest(meta.TakeContractReward(-1), "take_contract_reward", R"({"index":-1})");
    ExpectRequest(meta.DoubleLastBattleReward(), "double_last_battle_reward");
    ExpectRequest(meta.CheckLevelUp(), "check_level_up");
    ExpectRequest(meta.RegisterRateUsEvent(), "register_rate_us_event");
    ExpectRequest(meta.GetRetentionReward(), "get_retention_reward");
    ExpectRequest(meta.GetBattleResult(), "get_battle_result");
    ExpectRequest(meta.AfterBattleSync(), "after_battle_sync");
    ExpectRequest(meta.LeagueRewardSync(), "league_reward_sync");
    ExpectRequest(meta.GetLeagueRating("l", 10), "get_league_rating", R"({"leagueId":"l","limit":10})");
    // This shares its endpoint with the rating of one league. What tells them apart is that
    // leagueId is left out altogether, not sent empty or null.
    ExpectRequest(meta.GetLeagueOverallRating(10), "get_league_rating", R"({"limit":10})");
    ExpectRequest(meta.GetActiveRatings(), "get_active_ratings");
    ExpectRequest(meta.GetHistory(), "get_history");
    ExpectRequest(meta.CheckRatingReward(), "check_rating_reward");
    ExpectRequest(meta.GetSelfBattleModel(), "get_self_user_battle_model");
    // One result is sent as a list with a single entry. The counts 1, 2, 3 and 4 differ so that a
    // mix-up of fields shows, and isDraw, which is not given here, is still written as false.
    ExpectRequest(meta.SetSingleBattleResult({1, 2, 3, 4, 0, true, "m", "l", 0, true, {{"BattleEvent_Headshot", 5}}}),
                  "set_single_battle_result",
                  R"({"battleResults":[{"medkits":1,"grenades":2,"kills":3,"deaths":4,"assists":0,"isVictory":true,)"
                  R"("battleMode":"m","battleLocation":"l","place":0,"hasBattleFinished":true,)"
                  R"("events":[{"type":"BattleEvent_Headshot","count":5}],"isDraw":false}]})");
    TakeErrors();
}

// A game started again under the same seed must not repeat an earlier purchase's name, or the server would take the
// new purchase for the old one and deliver nothing.
TEST_F(MetaWireTest, PurchaseNamesDoNotFollowTheSeed) {
    std::vector<std::string> sent;
    for (int launch = 0; launch < 2; ++launch) {
        // Both rounds begin from the same seed, so a name drawn from Random would come out the
        // same twice. The name needs another source of chance.
        Random::Seed(1);
        server.Answer(400, "No");
        Await(meta.SoftPurchase("s"));
        sent.push_back(server.Requests().back());
    }
    // Compares only the part from purchaseId onwards, because a difference earlier in the request
    // would say nothing about the name.
    EXPECT_NE(sent[0].substr(sent[0].find("purchaseId")), sent[1].substr(sent[1].find("purchaseId")));
    TakeErrors();
}

TEST_F(MetaWireTest, OnlyASuccessfulLoginChangesTheToken) {
    // The answers are used up in order: the registration gets this one with its token, the login
    // the 500, and the time request the last.
    server.Answer(
        200,
        R"({"requiredClientVersion":"1.2","upgradeAndroidUrl":"a","upgradeIOSUrl":"i","userId":"u","userJWT":"first"})");
    server.Answer(500, "No");
    server.Answer(200, R"({"time":5})");
    EXPECT_EQ(Await(meta.Register()).userId, "u");
    // This login fails, and the token from the registration must survive it; the next request
    // shows that by still carrying "first".
    Await(meta.Auth("u", AuthType::Game));
    EXPECT_EQ(Await(meta.GetServerTime()), 5);
    // Before the first login there is no token, and then the header is left out entirely.
    EXPECT_THAT(server.Requests().front(), testing::Not(testing::HasSubstr("x-auth-token")));
    EXPECT_THAT(server.Requests().back(), testing::HasSubstr("x-auth-token: first\r\n"));
    // Joined together, the three values show at once that each landed in its own field: "1.2", "a"
    // and "i".
    EXPECT_EQ(meta.RequiredClientVersion + meta.UpgradeAndroidUrl + meta.UpgradeIOSUrl, "1.2ai");
}

TEST_F(MetaWireTest, RepliesAreReadByTheirKeys) {
    ExpectKeys<MetaGetSlaveInfoResponse>(R"("maintenance":true,"slaveMetaAddress":"m","slaveGameAddress":"g")");
    // An absent account must come back as null, so the record has to tell "no user" from a user
    // with empty fields.
    ExpectKeys<MetaBindResponse>(R"("facebook":"f","google":"g","targetUser":null,
        "bindedUser":{"accountType":1,"userId":"u","nickname":"n","level":2})");
    // The timer is in milliseconds and far beyond 2 147 483 647, so it would not survive a 32-bit
    // field.
    ExpectKeys<MetaUpgradeWeaponResponse>(
        R"("currentGrade":1,"money":{"Gold":2},"weaponInstanceId":"w","upgradeTimer":1700000000000)");
    ExpectKeys<MetaSetServerTimerResponse>(R"("timerId":"t","fireTime":1,"counter":2)");
    ExpectKeys<MetaBattlePurchaseResponse>(
        R"("reward":{"consumable":{"contentId":"c","amount":1}},"update":{"money":{"Gold":2}})");
    ExpectKeys<MetaCustomOfferListResponse>(R"("offers":[{"offerId":"o","isBought":true,"resetTime":1}])");
    ExpectKeys<MetaCheckDelayedBoosterResponse>(R"("status":true,"rewards":{"silver":1})");
    ExpectKeys<MetaTaskListResponse>(R"("taskList":[{"contentId":"t","progress":1,"status":3}])");
    // The line breaks and indentation of the raw string lie between members, where JSON ignores
    // them, so they do not affect the comparison.
    ExpectKeys<MetaSeasonsListResponse>(R"("seasons":[{"seasonId":"s","passes":[{"contentId":"p","rewards":[0]}],
        "progress":1,"battleStoreItems":["i"]}])");
    ExpectKeys<MetaGetActiveMarathonsResponse>(R"("marathons":[{"contentId":"m","rewards":[1]}])");
    // Empty lists and objects must return as empty and null as null; a record that mixed the two
    // up would fail here.
    ExpectKeys<MetaRewardResponse>(R"("money":{},"experience":1,"weapons":[],"consumables":[],"contract":null,
        "simpleBooster":null,"uniqueStoreItems":[],"marathonRewardAdditionalInfo":{"marathonCID":"m","rewardIndex":1})");
    // The same names, such as money, weapon and experience, occur in both update and reward, but
    // the two are separate records with different sets of keys. A member added to one does not
    // belong to the other by itself. The -1 values must also pass through unchanged.
    ExpectKeys<MetaCheckLevelUpResponse>(R"("isLevelUp":true,"update":{"money":{},
        "currentWeaponSkin":{"weaponContentId":"w","weaponSkinId":"s"},
        "weaponSkins":[{"weaponContentId":"w","availableSkins":[]}],"customizationActiveItems":[],
        "customizationAvailableItems":[],"availableOutfitColors":[],"individualMarathonIndices":[],
        "currentContractIndices":[],"colorindices":{},"weapon":null,"consumable":null,"chest":null,"removedChestId":"",
        "level":1,"retentionWiseRewarded":-1,"dailyChest":null,"attributes":{},"speedUppedWeapon":null,"experience":-1,
        "rent":null,"equippedWeapons":[],"simpleBooster":null},
        "reward":{"money":{},"newWeaponSkin":[],"customizationAvailableItem":"","availableOutfitColor":null,
        "weapon":null,"consumable":null,"chest":null,"experience":0,"simpleBooster":null})");
    // The identifier's key begins with an underscore, unlike the others, so it needs its own
    // spelling in the record.
    ExpectKeys<MetaBattleResultResponse>(R"("userId":"u","type":"t","body":{"_id":"r","experience":1,"money":{},
        "medkits":2,"armor":3,"grenades":4,"hasBattleFinished":true,"statistics":null,"singlePlayerPoints":5,"rent":[],
        "updateLeague":null,"rewardLeague":null,"droppedForIdling":true})");
    ExpectKeys<MetaGetActiveRatingsResponse>(R"("ratings":[{"ratingCriteria":"kills","resetTime":1,"ratingItems":[],
        "selfItem":{"userId":"u","nickname":"n","score":1,"kills":2,"victories":3}}])");
    ExpectKeys<MetaGetLeagueRatingResponse>(R"("rating":[{"contentId":"l","stageIndex":1,"nickname":"n","points":2,
        "level":3,"userIndex":4}])");
    // The numbers run from 1 to 6 without repeating, so two fields that read each other's key
    // would be noticed.
    ExpectKeys<MetaHistoryResponse>(R"("userId":"u","history":[{"battleMode":"m","battleLocation":"l","kills":1,
        "deaths":2,"assists":3,"experience":4,"money":{},"isFinished":true,"isVictory":true,"date":5,"place":6,
        "isDraw":true}])");
    // 1.5 has an exact binary form and is written back as the same text. A value such as 0.1 might
    // return with more digits if the field is a float, and fail for no fault of the keys.
    ExpectKeys<MetaGetSelfBattleModelResponse>(R"("nickname":"n","maxHealth":1,"weapons":[{"contentId":"w",
        "currentSkinId":"s","currentGrade":1,"parametersMap":{"Damage":1.5}}],
        "consumables":[{"consumableType":2,"contentId":"c","amount":1}],"customizationItems":[],"colorindices":{})");
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
