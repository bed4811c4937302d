/*
 * Plays purchases and adverts by touch through the test store and test video, then compares what
 * the game reports with the player's gold, the server's stored account and the log. An operation
 * is started as a task, frames are stepped until its sheet or video can be tapped, and only then
 * is the task awaited. Two of the tests write a settings file with a wrong secret before the game
 * starts, so that the server refuses the report.
 */
#include <gmock/gmock.h>

#include "client/core/content/content_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using OutsideServicesJourney = GameTest;

TEST_F(OutsideServicesJourney, TheTestStoreChargesOnlyWhenThePlayerPays) {
    StartInLobby();
    const auto& pile = GetContent<BankItemContentDataCollection>().GetValue("bank_gold_100");
    const int before = System<MetaModel>().GetMoneyAmount(MoneyType::Gold);
    for (const std::string_view button : {"test_cancel", "test_decline", "test_pay"}) {
        // Held rather than awaited here: the task ends only after a button is tapped, and the tap
        // comes below.
        const auto purchase = System<BankHardSystem>().PurchaseHardItem(pile, false);
        StepFor(500ms);
        finger.Tap(button);
        // The two refusals must give false and the payment true, in this order, so the paid
        // attempt also shows that a refused one does not block the next.
        EXPECT_EQ(Await(purchase).Success(), button == "test_pay");
    }
    // The same pile was tried three times and paid for once: a total of 200 or 300 more would mean
    // that a refusal was credited too.
    EXPECT_EQ(System<MetaModel>().GetMoneyAmount(MoneyType::Gold), before + 100);
    EXPECT_FALSE(Testing::TryFindShown("test_pay"));
}

// The store's sheet names a product by its listing's title, in the device's language.
TEST_F(OutsideServicesJourney, TheTestStoreNamesTheProductAsItsListingDoes) {
    // Set before start-up, so that everything loaded on the way to the lobby already sees this
    // language.
    Loop::Service<Device>().Locale = "ru_RU";
    StartInLobby();
    const auto purchase = System<BankHardSystem>().PurchaseHardItem(
        GetContent<BankItemContentDataCollection>().GetValue("bank_booster_1"), false);
    StepFor(500ms);
    EXPECT_EQ(Testing::ShownText("product"), "Ускоритель на 1 день");
    EXPECT_EQ(Testing::ShownText("price"), "0.99 USD");
    finger.Tap("test_cancel");
    EXPECT_FALSE(Await(purchase).Success());
}

// The game as a player runs it writes its warnings and errors to its standard error.
TEST_F(OutsideServicesJourney, APurchaseRefusedForAWrongSecretIsToldOnTheStandardError) {
    // The port stays the running server's, so the report does arrive and is answered with 401; a
    // wrong port would test a failed connection instead.
    WritePrivateFile(dataFolder.Path / "settings.json",
                     ToJson(GameConstants{.MasterPort = server.Port(), .OutsideReportSecret = "mistyped-0451"}));
    logEcho = BufferLogger::ToStandardError;
    testing::internal::CaptureStderr();
    StartInLobby();
    const int before = System<MetaModel>().GetMoneyAmount(MoneyType::Gold);
    const auto purchase = System<BankHardSystem>().PurchaseHardItem(
        GetContent<BankItemContentDataCollection>().GetValue("bank_gold_100"), false);
    StepFor(500ms);
    finger.Tap("test_pay");
    const bool paid = Await(purchase).Success();
    // Ends the capture, so it must follow the await: lines written later would not be in this
    // text.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(paid);
    EXPECT_EQ(System<MetaModel>().GetMoneyAmount(MoneyType::Gold), before);
    EXPECT_THAT(said, testing::HasSubstr("LocalBackend: the report to /outside/purchase was refused: 401 The report "
                                         "is not signed by the store"));
    // Only the start of the line is matched, so the test does not depend on the sku or the details
    // after it.
    EXPECT_THAT(said, testing::ContainsRegex(R"(\] \[Error\] BankHardSystem: Bank purchase failed\. Product sku = )"));
    // The setting to mend, and where to copy it from, on screen and in the log; the secret itself nowhere.
    const std::string settings = (dataFolder.Path / "settings.json").string();
    EXPECT_THAT(said, testing::HasSubstr("this game's OutsideReportSecret is missing or not the server's. Copy the "
                                         "OutsideSecret of ~/.local/share/ostra-server/settings.json at the server's "
                                         "machine into OutsideReportSecret in " +
                                         settings));
    WaitForWindow(UIWindowId::InfoMessageWindow);
    EXPECT_THAT(
        Testing::ShownText("bodyText"),
        testing::AllOf(testing::HasSubstr("OutsideReportSecret is missing or not the server's"),
                       testing::HasSubstr("~/.local/share/ostra-server/settings.json"), testing::HasSubstr(settings)));
    // Both outputs are searched, since a leak into either one would expose the secret.
    EXPECT_THAT(said + GameLog(), testing::Not(testing::HasSubstr("mistyped-0451")));
    finger.Tap("positiveButton");
}

// A video refused for the secret is told in the same way as a purchase.
TEST_F(OutsideServicesJourney, AVideoRefusedForAMissingSecretNamesTheSetting) {
    WritePrivateFile(dataFolder.Path / "settings.json",
                     ToJson(GameConstants{.MasterPort = server.Port(), .OutsideReportSecret = "mistyped-0451"}));
    StartInLobby();
    // Nobody closes this video, so the false result comes from the refused report and not from an
    // early close.
    EXPECT_FALSE(Await(System<AdvertSystem>().ShowCommonAdvert("0003", true)));
    WaitForWindow(UIWindowId::InfoMessageWindow);
    EXPECT_THAT(Testing::ShownText("bodyText"), testing::HasSubstr("OutsideReportSecret"));
    EXPECT_THAT(GameLog(), testing::HasSubstr("the server refused the report to /outside/advert_view"));
    EXPECT_EQ(server.Stored().unspentAdverts, 0);
    TakeErrors();
}

TEST_F(OutsideServicesJourney, TheTestVideoCountsOnlyWhenItIsWatchedToItsEnd) {
    StartInLobby();
    auto& adverts = System<AdvertSystem>();
    const Task<bool> closedEarly = adverts.ShowCommonAdvert("0001", true);
    StepFor(2s);
    finger.Tap("test_close");
    EXPECT_FALSE(Await(closedEarly));
    EXPECT_TRUE(Await(adverts.ShowCommonAdvert("0002", true)));
    // Two videos were started and one was watched through, hence 1 and not 2.
    EXPECT_EQ(server.Stored().unspentAdverts, 1);
    // npos means not found: the player's id must not appear in the log.
    EXPECT_EQ(GameLog().find(System<MetaModel>().UserId.Get()), std::string::npos);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
