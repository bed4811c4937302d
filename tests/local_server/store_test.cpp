/*
 * Buys, opens and claims things from a running server and checks what each request adds to or
 * takes from the account. Every test gets its own server and a newly registered player, who starts
 * with 100 gold and 1500 silver; the sums below build on that. Waits and daily limits are reached
 * by moving the server's clock. The two refusals are told apart throughout: 402 where a payment or
 * an advert is lacking, 409 where the thing can't be had now, whatever is paid.
 */
#include "tests/local_server/server_test.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using Store = ServerTest;

TEST_F(Store, GiftsAreTakenOnceAndWhatIsNotForSaleNever) {
    EXPECT_EQ(Ok("purchase_item", "{'storeItemId':'store_free_gold'}")["uniqueStoreItems"],
              Literal("['store_free_gold']"));
    // The first has just been taken; the other three are refused at the first asking.
    for (const char* item : {"store_free_gold", "store_advert_gold", "store_advert_chest", "store_gift_day_3"}) {
        EXPECT_EQ(Refused("purchase_item", Text("{'storeItemId':$0}", item)), 409) << item;
    }
    EXPECT_EQ(Refused("purchase_item", "{'storeItemId':'store_silver_6600'}"), 402);
    // The same item is sold by purchase_item, but not by the road used during a battle.
    EXPECT_EQ(Refused("single_battle_purchase", "{'storeItemId':'store_silver_1500'}"), 409);

    const Json inBattle = Ok("single_battle_purchase", "{'storeItemId':'store_battle_grenade'}");
    EXPECT_EQ(inBattle["reward"], Literal("{'consumable':{'contentId':'consumable_grenade','amount':1}}"));
    // This is the starting 100 with the free gold added and the grenade's price taken off, so the
    // refusals in between cost nothing.
    EXPECT_EQ(inBattle["update"]["money"]["Gold"], 145);
}

TEST_F(Store, APurchaseAskedForTwiceUnderOneNameIsChargedOnce) {
    const Json first = Ok("purchase_item", "{'storeItemId':'store_silver_1500','purchaseId':'p1'}");
    // The repeat gets the whole first reply again. The silver costs 50 of the 100 gold, so a
    // second charge would leave 0.
    EXPECT_EQ(Ok("purchase_item", "{'storeItemId':'store_silver_1500','purchaseId':'p1'}"), first);
    EXPECT_EQ(Balance("Gold"), 50);
    Ok("purchase_item", "{'storeItemId':'store_medkit','purchaseId':'p2'}");
    // The bought 1500 silver on top of the first 1500 makes 3000, and a medkit costs 240.
    EXPECT_EQ(Balance("Silver"), 3000 - 240);
    // The other purchase endpoint keeps the same rule: p3 is new, so it is charged, but only once.
    Ok("soft_purchase", "{'storeItemId':'store_medkit','purchaseId':'p3'}");
    Ok("soft_purchase", "{'storeItemId':'store_medkit','purchaseId':'p3'}");
    EXPECT_EQ(Balance("Silver"), 3000 - 480);
    // Nameless requests are each a purchase of their own.
    Ok("purchase_item", "{'storeItemId':'store_medkit'}");
    Ok("purchase_item", "{'storeItemId':'store_medkit'}");
    // Four medkits at 240 have been paid for: p2, p3 and the two without a name.
    EXPECT_EQ(Balance("Silver"), 3000 - 960);
}

TEST_F(Store, ABoughtChestOpensOnceAndReportsTotalsAndAmounts) {
    Edit([](Account& account) { account.model.money[MoneyType::Gold] = 250; });
    const Json bought = Ok("soft_purchase", "{'storeItemId':'5d026c9d32d9271a8c076f0f'}");
    // The chest is opened by the id its purchase gave it, not by the id of the store item.
    const std::string chest = Text("{'chestIID':$0}", bought["reward"]["chest"]["_id"]);
    const Json opened = Ok("open_chest", chest);
    EXPECT_NE(opened["reward"]["customizationAvailableItem"], "");
    // The update carries totals and the reward amounts: a chest with 200 silver would report 1700
    // in the one and 200 in the other.
    EXPECT_EQ(opened["update"]["money"]["Silver"], 1500 + opened["reward"]["money"]["Silver"].AsInt());
    EXPECT_EQ(Refused("open_chest", chest), 409);
}

TEST_F(Store, TheDailyChestOpensFreeThenForAnAdvertEachHour) {
    EXPECT_EQ(Ok("open_daily_chest")["update"]["dailyChest"]["useCounter"], 1);
    EXPECT_EQ(Refused("open_daily_chest"), 402);
    WatchAdvert();
    // One advert pays for the next opening and one is left over, so the 409 after it comes from
    // the limit and not from a missing advert.
    WatchAdvert();
    EXPECT_EQ(Ok("open_daily_chest")["update"]["dailyChest"]["useCounter"], 2);
    EXPECT_EQ(Refused("open_daily_chest"), 409);
    server.Clock.Advance(50min);
    // After fifty minutes the counter has begun again: it says 1, not 3.
    EXPECT_EQ(Ok("open_daily_chest")["update"]["dailyChest"]["useCounter"], 1);
}

TEST_F(Store, APaymentIsCreditedOnceEvenIfTheClientNeverAsks) {
    EXPECT_EQ(Json::Parse(Post("/outside/store_products", "{}").Body)["products"][0],
              Literal("{'Sku':'ostra.gold_100','Price':'0.99 USD','PriceMicros':990000,'Currency':'USD',"
                      "'Title':'100 gold'}"));
    // The listing's titles are in the player's language, and in English where it has none of his.
    for (const auto& [language, title] : {std::pair{"ru", "Ускоритель на 1 день"}, {"de", "Booster for 1 day"}}) {
        const auto listing = Json::Parse(Post("/outside/store_products", Text("{'language':$0}", language)).Body);
        // Pins the position first, so that the title below is compared for the right product.
        EXPECT_EQ(listing["products"][5]["Sku"], "ostra.booster_1");
        EXPECT_EQ(listing["products"][5]["Title"], title) << language;
    }
    EXPECT_EQ(Refused("check_hard_purchase"), 402);
    PayFor("gold_100", "first");
    // The same receipt again is the same payment: the total below is 100 + 100, not 300.
    PayFor("gold_100", "first");
    EXPECT_EQ(Ok("check_hard_purchase")["money"], Literal("{'Gold':200}"));
    EXPECT_EQ(Refused("check_hard_purchase"), 402);
    PayFor("gold_100", "second");
    // Nobody called check_hard_purchase after the second receipt, yet the gold is there: the
    // report alone credits it.
    EXPECT_EQ(Balance("Gold"), 300);
}

TEST_F(Store, AnAdvertPaysOnceByEitherRoad) {
    EXPECT_EQ(Refused("check_advert_reward", "{'viewId':'ab12'}"), 402);
    WatchAdvert("'vi':'ab12','at':'Common','aid':'advert_bank','ig':false");
    // A view reported with 'ig':false is claimed by its view id; get_advert_reward doesn't count
    // it. The default details, used further down, do serve that endpoint.
    EXPECT_EQ(Refused("get_advert_reward", "{'advertItemId':'advert_bank'}"), 402);
    // This reply gives the total, 100 + 5, while get_advert_reward's reward gives only the 5
    // added.
    EXPECT_EQ(Ok("check_advert_reward", "{'viewId':'ab12'}")["money"], Literal("{'Gold':105}"));
    EXPECT_EQ(Refused("check_advert_reward", "{'viewId':'ab12'}"), 402);

    // The bank pays again only after a wait, which the claim above has started.
    server.Clock.Advance(10min);
    WatchAdvert();
    EXPECT_EQ(Ok("get_advert_reward", "{'advertItemId':'advert_bank'}")["reward"]["money"], Literal("{'Gold':5}"));
    EXPECT_EQ(Refused("get_advert_reward", "{'advertItemId':'advert_bank'}"), 402);
}

TEST_F(Store, TheBanksAdvertGoldKeepsItsDailyLimitAndItsWait) {
    const std::string bank = "{'advertItemId':'advert_bank'}";
    WatchAdvert();
    Ok("get_advert_reward", bank);
    WatchAdvert();
    // An advert is in hand, so the refusal is about the wait. It doesn't use the advert up: the
    // claim after ten minutes succeeds without another.
    EXPECT_EQ(Refused("get_advert_reward", bank), 409);
    server.Clock.Advance(10min);
    Ok("get_advert_reward", bank);
    for (int use = 3; use <= 5; ++use) {
        server.Clock.Advance(10min);
        WatchAdvert();
        Ok("get_advert_reward", bank);
    }
    // Five claims of 5 gold on top of 100.
    EXPECT_EQ(Balance("Gold"), 125);
    server.Clock.Advance(10min);
    WatchAdvert();
    // The sixth has waited and has its advert, so only the daily limit is left to refuse it.
    EXPECT_EQ(Refused("get_advert_reward", bank), 409);
    EXPECT_EQ(Balance("Gold"), 125);
    // Moves to the first moment of the next day, since the limit ends with the day and not 24
    // hours after a claim. The advert refused above still pays.
    server.Clock.Set(PeriodStart(server.Clock.Now(), DayMs) + DayMs);
    EXPECT_EQ(Ok("get_advert_reward", bank)["reward"]["money"], Literal("{'Gold':5}"));
}

TEST_F(Store, AnOfferNeedsItsPaymentAndComesBackAfterItsReset) {
    EXPECT_EQ(Ok("get_custom_offer_list")["offers"], Literal("[]"));
    // The list is empty for a new player; at level 5 it holds the offers used below.
    Edit([](Account& account) { account.model.level = 5; });
    const std::string hard = "{'customOfferId':'offer_starter'}";
    const std::string soft = "{'customOfferId':'offer_medic'}";
    const std::string price = "{'storeItemId':'store_offer_medic'}";
    EXPECT_EQ(Refused("take_custom_offer_reward", hard), 402);
    EXPECT_EQ(Refused("take_custom_offer_reward", soft), 402);

    Ok("soft_purchase", price);
    // Asking again before the reward is taken costs nothing more: 100 - 60 leaves 40. Once it is
    // taken, the same request gets a 409.
    Ok("soft_purchase", price);
    EXPECT_EQ(Balance("Gold"), 40);
    Ok("take_custom_offer_reward", soft);
    EXPECT_EQ(Refused("soft_purchase", price), 409);
    const Json offer = Ok("get_custom_offer_list")["offers"][1];
    EXPECT_EQ(offer["isBought"], true);
    EXPECT_GT(offer["resetTime"].AsInt64(), server.Clock.Now());

    PayFor("offer_starter", "receipt");
    // One second past the reset, as the clock counts in milliseconds. The starter's payment was
    // made before it and must outlast it.
    server.Clock.Set(offer["resetTime"].AsInt64() + 1000);
    EXPECT_EQ(Ok("get_custom_offer_list")["offers"][1]["isBought"], false);
    EXPECT_EQ(Ok("take_custom_offer_reward", hard)["reward"]["money"]["Gold"], 400);
    // Taking the reward used up the payment, so the offer needs a new one.
    EXPECT_EQ(Refused("take_custom_offer_reward", hard), 402);
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
