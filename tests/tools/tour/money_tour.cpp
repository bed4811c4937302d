// The bank, the offers and the season's shop, on the three screens in both languages.
#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_social/season/ui_battle_season_store_window.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/bank/ui_custom_offers.h"
#include "client/ui_store/bank/ui_offer_windows.h"
#include "client/ui_store/bank/ui_purchase_windows.h"
#include "common/content/settings_content.h"
#include "common/content/store_content.h"
#include "engine/data/enum_names.h"
#include "tests/support/rivals.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {
namespace {

// Adds what the bank and the offers have in common: an account raised to a level, and a wait until
// a window has finished loading. As a fixture of its own it also needs its own instantiation, at
// the end.
struct MoneyTour : Tour {
    // Far enough on for every tab, the booster and the offers.
    void StartAtLevel(int level) {
        StartInLobby();
        // The level goes into the server's account and into the client's model, so both agree
        // without another login.
        server.Edit([level](LocalServer::Account& account) { account.model.level = level; });
        System<MetaModel>().UserLevel.Set(level);
        MarkEarlierFeaturesSeen(*this, level);
    }
    void WaitUntilIdle() {
        // A window that shows no spinner passes at once, so the window has to be open before this
        // is called. The extra steps let the content settle where the spinner was.
        WaitFor("the window to be idle", [] { return Testing::TryFindShown("spinner") == nullptr; });
        for (int frame = 0; frame < 3; ++frame) Step();
    }
};

TEST_P(MoneyTour, Bank) {
    StartAtLevel(5);
    {
        // As while a purchase is on its way.
        const auto bank = UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Gold, UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::BankWindow);
        // The window counts as busy for as long as this value lives; the end of the block frees it
        // before the tabs are pictured.
        const auto busy = bank->Busy();
        Step(2);
        Photograph("BankWindow_busy");
    }
    // The tabs come from the content, so a category allowed there gets its picture without a
    // change here, named after its enum value.
    for (const StoreItemCategory tab : GetContent<MetaSettingsContentDataCollection>().BankAllowedCategories()) {
        UIStack::Instance().Open<UIBankWindow>(tab, UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::BankWindow);
        WaitUntilIdle();
        Photograph("BankWindow_" + std::string(EnumName(tab)));
    }
    // None picks no category, which gives the bank without goods.
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::None, UIWindowId::MainWindow);
    WaitUntilIdle();
    Photograph("BankWindow_empty");
}

TEST_P(MoneyTour, PurchaseDialogs) {
    StartInLobby();
    finger.Tap("medkitView/buyButton");
    Photograph(UIWindowId::ConfirmPurchaseWindow);
    finger.Back();
    UIStack::Instance().Open<UICurrencyWindow>(MoneyType::Silver, UIWindowId::MainWindow);
    Photograph(UIWindowId::CurrencyWindow);
}

TEST_P(MoneyTour, Offers) {
    StartAtLevel(5);
    // Closes whatever opened over the main window on the way in, since the offers are looked for
    // there.
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitFor("the offers", [] { return Testing::TryFindShown("customOfferWidget/container") != nullptr; });
    Photograph("MainWindow_offers");
    const auto& settings = GetContent<MetaSettingsContentDataCollection>();
    // Battles fought without a booster: the offer names what they missed.
    ReportBattles(*this, 5, 2, 8);
    UIStack::Instance().Open<UIOfferWindow>(settings.DelayedOfferId());
    WaitUntilIdle();
    Photograph(UIWindowId::OfferWindow);
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    UIStack::Instance().Open<UIOfferPopupWindow>(settings.BattleRewardOfferId());
    Photograph(UIWindowId::OfferPopupWindow);
    finger.Back();
    UIStack::Instance().Open<UICustomOfferRotatorWindow>("");
    WaitUntilIdle();
    Photograph(UIWindowId::CustomOfferRotatorWindow);
    // An offer paid for in soft currency, whose price carries the currency's sign.
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    const auto& offers = GetContent<CustomOfferContentDataCollection>().GetValues();
    // Compares the `type` of each offer and takes the first that matches, so the picture follows
    // the order of the content.
    const auto soft = std::ranges::find(offers, "SoftOffer", &CustomOfferContentDataDocument::type);
    // Ends the test here if the content holds no such offer, because `soft` is dereferenced next.
    ASSERT_NE(soft, offers.end());
    UIStack::Instance().Open<UICustomOfferRotatorWindow>(soft->_id);
    WaitUntilIdle();
    Photograph("CustomOfferRotatorWindow_soft");
    // Too little of it: the price says so, and leads to the bank.
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    // Changed on the server and in the client's model alike, so the two do not disagree about the
    // purse. The window is then opened anew to show the price against 10 gold.
    server.Edit([](LocalServer::Account& account) { account.model.money[MoneyType::Gold] = 10; });
    System<MetaModel>().Money.Set(MoneyType::Gold, 10);
    UIStack::Instance().Open<UICustomOfferRotatorWindow>(soft->_id);
    WaitUntilIdle();
    Photograph("CustomOfferRotatorWindow_soft_short");
}

TEST_P(MoneyTour, SeasonStore) {
    StartInLobby();
    UIStack::Instance().Open<UIBattleSeasonStoreWindow>(UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BattleSeasonStoreWindow);
    WaitUntilIdle();
    Photograph(UIWindowId::BattleSeasonStoreWindow);
}

// Runs each MoneyTour test once for every screen and language. The tests belong to this fixture,
// so an instantiation of Tour would not cover them.
INSTANTIATE_TEST_SUITE_P(, MoneyTour, testing::ValuesIn(Tour::EveryScreenInBothLanguages()), Tour::ScreenName);

}  // namespace
}  // namespace Tavrin::Ostra::Client
