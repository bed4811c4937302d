/*
 * Buys through the local store, video and sign-in services and checks what the test server
 * credits. A test scripts an outcome or disturbs a server path, runs the purchase, and then
 * compares the answer's code, the number of requests and the balances. Those three together tell a
 * payment that was never made from one that was made but not yet credited. Offers and contracts
 * also depend on the server's time, which the tests move on with Wait.
 */
#include <gmock/gmock.h>

#include "client/core/content/content_system.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/progression/contract_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/meta_features/store/custom_offer_system.h"
#include "client/meta_features/store/offer_system.h"
#include "sdk/local/local_backend.h"
#include "sdk/local/local_sign_in.h"
#include "sdk/local/local_store.h"
#include "sdk/local/local_videos.h"
#include "sdk/local/outside_records.h"
#include "tests/support/meta_player.h"

namespace Tavrin::Ostra::Client {

namespace {

class StoreTest : public MetaTest {
protected:
    // Writes to the one backend service, so a test that has scripted a failure scripts Succeeded
    // again before it expects a success.
    static void Script(sdk::Outcome outcome) { Loop::Service<sdk::LocalBackend>().ScriptedOutcome = outcome; }
    static const BankItemContentDataDocument& GoldPile() {
        return GetContent<BankItemContentDataCollection>().GetValue("bank_gold_100");
    }
    // Gives back the running task, so that a caller can check either its code or its error text.
    Task<MetaRewardResponse> BuyGold() { return Get<BankHardSystem>().PurchaseHardItem(GoldPile(), false); }

    static constexpr char CheckPurchase[] = "/api/check_hard_purchase";
};

TEST_F(StoreTest, APaymentIsCreditedOnceThoughTheServerIsSlowToConfirm) {
    const int before = Gold();
    EXPECT_EQ(Get<BankHardSystem>().GetBankItemPrice(GoldPile()), "0.99 USD");
    // The first two checks are answered with 402 and the third succeeds. The two pauses between
    // them make up the six seconds measured below.
    server.Disturb(CheckPurchase, {.Status = 402, .Times = 2});
    const double start = Time::Now();
    ExpectCode(200, BuyGold());
    EXPECT_NEAR(Time::Now() - start, 6, 0.3);
    // One pile is worth 100, and three checks of the same payment must not add it more than once.
    EXPECT_EQ(Gold(), before + 100);
    ExpectBalancesMatchTheServer();

    const auto& events = Loop::Service<sdk::LocalSocialLogin>().AppEvents;
    // The purchase is reported once, however many checks it took. The value is the price in
    // millionths: 0.99 x 1,000,000 = 990,000.
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].Parameters, (sdk::EventParameters{{"fb_currency", "USD"},
                                                          {"fb_content_type", "product"},
                                                          {"fb_content_id", "bank_gold_100"},
                                                          {"fb_value", 990'000}}));
}

TEST_F(StoreTest, APaymentThatDoesNotGoThroughEarnsNothing) {
    const int before = Gold();
    for (const auto outcome : {sdk::Outcome::Cancelled, sdk::Outcome::Failed}) {
        Script(outcome);
        ExpectCode(-1, BuyGold());
    }
    // With the store itself away the purchase fails with its own message. The request count below
    // covers all three attempts: none got as far as the server.
    Loop::Service<sdk::LocalStore>().Available = false;
    EXPECT_EQ(Await(BuyGold()).error, "Bank is unavailable.");
    EXPECT_EQ(server.RequestCount(CheckPurchase), 0);
    EXPECT_EQ(Gold(), before);
    EXPECT_TRUE(Loop::Service<sdk::LocalSocialLogin>().AppEvents.empty());
}

TEST_F(StoreTest, TheBankGivesUpAfterFiveChecksAndThePaymentIsNotLost) {
    const int before = Gold();
    // Five failures match the five checks the bank makes, so the first purchase uses them up and
    // returns the last code. The next purchase meets a working server.
    server.Disturb(CheckPurchase, {.Status = 503, .Times = 5});
    ExpectCode(503, BuyGold());
    EXPECT_EQ(server.RequestCount(CheckPurchase), 5);
    ExpectCode(200, BuyGold());
    // The second purchase brings 100 of its own and the 100 of the payment left unconfirmed.
    EXPECT_EQ(Gold(), before + 200);
}

TEST_F(StoreTest, EitherVideoProviderPaysOnlyForAWholeView) {
    auto& adverts = Get<AdvertSystem>();
    // The order matters: Media is offered for as long as it is available, and the end of the first
    // pass switches it off so that the second gets Promo.
    for (const AdvertType provider : {AdvertType::Media, AdvertType::Promo}) {
        ASSERT_EQ(adverts.GetAvailableAdvert(), provider);
        Script(sdk::Outcome::Cancelled);
        EXPECT_FALSE(Await(adverts.ShowCommonAdvert("0000", false)));
        Script(sdk::Outcome::Succeeded);
        // The reward may come in either currency, so only the sum is compared.
        const int before = Gold() + Silver();
        EXPECT_TRUE(Await(adverts.ShowCommonAdvert("abcd", false)));
        ExpectCode(200, adverts.GetAdvertReward("abcd"));
        EXPECT_GT(Gold() + Silver(), before);
        Loop::Service<sdk::LocalMediation>().Available = false;
    }
    // No new video was watched since the last reward, so this claim is refused.
    ExpectCode(402, adverts.GetAdvertReward("abcd"));
    // Each of the two paid views took one request. The refused claim was repeated until it had
    // made ten.
    EXPECT_EQ(server.RequestCount("/api/check_advert_reward"), 2 + 10);

    Loop::Service<sdk::LocalPromoVideo>().Available = false;
    // Both providers are off by now, and the scripted outcome is still Succeeded, so the refusal
    // comes from having no video. The result is read without waiting, so the task must be finished
    // at once.
    EXPECT_FALSE(adverts.ShowBattleAdvert("1234").Result());
}

TEST_F(StoreTest, CustomOffersAreBoughtOnceAndComeBackWithTheNextPeriod) {
    GivenARichVeteran();
    auto& offers = Get<CustomOfferSystem>();
    EXPECT_EQ(offers.GetPrice("offer_starter"), "2.99 USD");
    int bought = 0;
    const Subscription counting = offers.CustomOfferBought.Subscribe([&] { ++bought; });
    for (const char* id : {"offer_starter", "offer_medic"}) {
        ExpectCode(200, offers.Confirm(id));
        // The second purchase in the same period is turned down by the client's code -1 and must
        // not raise the event, so four calls give a count of two.
        ExpectCode(-1, offers.Confirm(id));
    }
    EXPECT_EQ(bought, 2);
    ExpectBalancesMatchTheServer();

    const auto taken = Await(offers.GetCustomOfferList());
    EXPECT_THAT(taken, testing::Each(testing::Property(&CustomOfferModel::GetState, CustomOfferState::Bought)));
    // Both times are in milliseconds, hence the factor. The extra minute puts the clock clearly
    // past the reset.
    Wait((taken.at(0).ResetTime - Get<TimeSystem>().GetCurrentServerTime()) * 1ms + 1min);
    EXPECT_EQ(Await(offers.GetCustomOfferList()).at(0).GetState(), CustomOfferState::CanBuy);
}

// Whether the taking was refused or the game stopped before it: the store is not paid twice for one offer.
TEST_F(StoreTest, AnOfferPaidForButNotHandedOverIsTakenNextTimeWithoutPayingAgain) {
    GivenARichVeteran();
    const int before = Gold();
    auto& offers = Get<CustomOfferSystem>();
    // The payment goes through and only the handing over fails. The game must remember that across
    // the restart, although the list still shows the offer as one to buy.
    server.Disturb("/api/take_custom_offer_reward", {.Status = 500});
    ExpectCode(500, offers.Confirm("offer_starter"));
    Restart();
    EXPECT_EQ(Await(offers.GetCustomOfferList()).at(0).GetState(), CustomOfferState::CanBuy);

    ExpectCode(200, offers.Confirm("offer_starter"));
    // Counts the reports of both Confirm calls: the second found the earlier payment and made no
    // new one.
    EXPECT_EQ(server.RequestCount(sdk::PurchaseReportPath), 1);
    EXPECT_EQ(Gold(), before + 400);
    ExpectBalancesMatchTheServer();
    // Then the next period's is paid for as usual.
    const auto listed = Await(offers.GetCustomOfferList());
    Wait((listed.at(0).ResetTime - Get<TimeSystem>().GetCurrentServerTime()) * 1ms + 1min);
    ExpectCode(200, offers.Confirm("offer_starter"));
    // A second report shows that the remembered payment was used up and does not pay for the next
    // period too.
    EXPECT_EQ(server.RequestCount(sdk::PurchaseReportPath), 2);
}

TEST_F(StoreTest, TheDelayedBoosterPaysTheMissedBonusAndItsLevels) {
    Given([](LocalServer::Account& account) { account.missedBonus = {5, 600, 700}; });
    const auto& offer = GetContent<OfferContentDataCollection>().GetValue("offer_missed_rewards");
    Script(sdk::Outcome::Cancelled);
    ExpectCode(-1, Get<OfferSystem>().Confirm(offer));
    // A cancelled payment must not reach the server, or the bonus would be given for nothing.
    EXPECT_EQ(server.RequestCount("/api/confirm_delayed_booster"), 0);

    Script(sdk::Outcome::Succeeded);
    ExpectCode(200, Get<OfferSystem>().Confirm(offer));
    EXPECT_TRUE(Model().BoostersModel.IsActive(Get<TimeSystem>().GetCurrentServerTime()));
    EXPECT_EQ(Model().UserLevel.Get(), 2);
    ExpectBalancesMatchTheServer();
}

TEST_F(StoreTest, AContractPaysDayByDayAndEndsOnlyWhenEverythingIsTaken) {
    auto& contracts = Get<ContractSystem>();
    const auto& terms = GetContent<ContractContentDataCollection>().GetValue("contract_week");
    const int before = Gold();
    // No contract has been bought yet, so there is nothing to take.
    ExpectRefusal(contracts.TakeRewardDirectly(0), "Can't take contract reward with index = 0 directly.");
    ExpectCode(200, contracts.BuyContract(terms));
    EXPECT_EQ(Gold(), before + terms.startAmount);

    // Days count from zero: after three days and a minute, day 3 is the current one and is taken
    // directly. Day 4 has not come, and day 0 has passed and can be had only for an advert.
    Wait(3 * 24h + 1min);
    ExpectCode(200, contracts.TakeRewardDirectly(3));
    ExpectRefusal(contracts.TakeRewardByAdvert(4), "Can't take contract reward with index = 4 by advert.");
    Script(sdk::Outcome::Cancelled);
    // A skipped advert leaves the day untaken: the loop below still gets day 0 with code 200.
    EXPECT_EQ(Await(contracts.TakeRewardByAdvert(0)).error, "Advert was skipped.");

    Script(sdk::Outcome::Succeeded);
    // Goes far beyond the seven days to show that the contract waits for its untaken rewards. Day
    // 3 is missing from the loop because it was taken above.
    Wait(30 * 24h);
    for (const int day : {0, 1, 2, 4, 5, 6}) ExpectCode(200, contracts.TakeRewardByAdvert(day));
    EXPECT_FALSE(contracts.IsContractValid());
    // Seven daily amounts: day 3 taken directly and six by advert, with nothing lost for being
    // late.
    EXPECT_EQ(Gold(), before + terms.startAmount + 7 * terms.dailyAmount);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
