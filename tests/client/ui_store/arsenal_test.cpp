/*
 * Checks what the arsenal's windows show and what a tap in them changes, on the screen, in the
 * client's model and on the server. Two tests call the price and boost calculations directly; the
 * rest start a client in the lobby against a local server. An account is altered with server.Edit,
 * and the test then either sets the same values in the client's MetaModel or relaunches the
 * client, so that both sides agree before a window opens. From there a test opens a window through
 * UIStack, waits until it is idle, taps, waits again and compares.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_upgrade_view.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "client/ui_store/arsenal/ui_upgrade_weapon_window.h"
#include "common/meta_records/meta_api.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

// Content ids of two weapons that the starting account owns: tests pass them to Owned straight
// after StartInLobby, without buying anything.
constexpr char Knife[] = "5d5ec1d50d00ac3a9085582a";
constexpr char Hornet[] = "5c7fb666554e4807047b7af7";

// The sign is kept as given: the speed-up test passes a cost as a negative amount, Gold(-100).
Prices Gold(int amount) {
    Prices prices;
    prices[MoneyType::Gold] = amount;
    return prices;
}

TEST(ArsenalRules, TheBoostIsTheNearestWholePerCentWithinAHundred) {
    // The first entry alone names std::pair, and the type of the whole list is deduced from it;
    // the bare braces that follow depend on it.
    for (const auto& [multiplier, percent] :
         {std::pair{1.05F, 5}, {1.3F, 30}, {1.25F, 25}, {2.5F, 100}, {0.8F, 0}, {1.0F, 0}, {1.1F, 10}}) {
        EXPECT_EQ(UIWeaponBoostWidget::BoostPercent(multiplier), percent) << multiplier;
    }
}

// The price is the full one times the time left over the whole 8000. With 2000 left it is -100 *
// 2000 / 8000 = -25. With 1000 left it is -12.5, which goes to -12, and with 3000 left -37.5,
// which goes to -38. More time than the whole costs no more than the full price, and a moment
// already past costs nothing.
TEST(ArsenalRules, TheSpeedUpPriceFallsWithTheTimeLeftHalvesGoingToTheEvenNeighbour) {
    constexpr std::int64_t Fire = 100'000;
    for (const auto& [left, price] :
         {std::pair{8000, -100}, {9000, -100}, {2000, -25}, {1000, -12}, {3000, -38}, {0, 0}, {-500, 0}}) {
        // The function takes the present moment and the moment of completion, not the time left,
        // so the present is worked out backwards as Fire - left.
        const Prices reduced = UIArsenalModifyUpgradeView::GetReductedPrice(Gold(-100), Fire - left, Fire, 8000);
        // The fallback of 1 is none of the expected prices, so a result without any gold entry
        // fails instead of passing for a price of 0.
        EXPECT_EQ(reduced.ValueOr(MoneyType::Gold, 1), price) << left;
    }
    // A whole duration of 0 leaves nothing to divide by; the price is then 0, although 10 are
    // still left.
    EXPECT_EQ(UIArsenalModifyUpgradeView::GetReductedPrice(Gold(-100), 0, 10, 0).ValueOr(MoneyType::Gold, 1), 0);
}

struct Arsenal : GameTest {
    MetaModel& User() const { return System<MetaModel>(); }
    template <class View>
    View& Window() const {
        // Call it once the window has been opened, since the instance has to exist. The cast is to
        // a reference, so a window of another type throws std::bad_cast.
        return dynamic_cast<View&>(*UISystem::Instance().TryGetInstance(View::Id));
    }
    // The weapon has to be in the player's arsenal already, because its content is read through
    // the pointer that GetWeapon returns.
    std::shared_ptr<UIWeaponModel> Owned(const std::string& contentId) const {
        const auto weapon = User().ArsenalModel.GetWeapon(contentId);
        return std::make_shared<UIWeaponModel>(weapon, weapon->Content());
    }
    // The window counts as idle 200 ms after the spinner is gone, which lets it finish what it
    // does once the answer has come.
    void WaitUntilIdle() {
        WaitFor("the window to be idle", [] { return TryFindShown("spinner") == nullptr; });
        StepFor(200ms);
    }
};

// Equality goes by content as long as one of the two models has no weapon of its own, so a shop
// card matches the weapon in hand. With a weapon in both, the instances decide.
TEST_F(Arsenal, WeaponModelsAreOneWeaponByContentUnlessBothAreOwned) {
    StartInLobby();
    const auto& content = GetContent<WeaponContentDataCollection>().GetValue(Hornet);
    const auto owned = User().ArsenalModel.GetWeapon(Hornet);
    EXPECT_EQ(UIWeaponModel(owned, content), UIWeaponModel(nullptr, content));
    auto other = std::make_shared<WeaponModel>();
    other->ContentId = owned->ContentId;
    // Same content, different instance: the added letter guarantees an id unlike the owned one, so
    // nothing but the instance can make the two models differ.
    other->InstanceId = owned->InstanceId + "x";
    EXPECT_FALSE(UIWeaponModel(owned, content) == UIWeaponModel(other, content));
    EXPECT_FALSE(UIWeaponModel(nullptr, content) ==
                 UIWeaponModel(nullptr, *GetContent<WeaponContentDataCollection>().TryGetValue("weapon_viper")));
}

// The grade counts from zero and -1 means none, so with four stars grade 1 lights two of them and
// grade 3 lights them all. The flag decides whether the star after the last lit one is shown as
// inactive, as the next step, or stays empty like the rest.
TEST_F(Arsenal, GradeStarsCountTheUpgradeStepsAndTheTopGradeHasItsOwnMark) {
    StartInLobby();
    auto& stars = ui::Template("widgets/weapon_grade").Create<ArsenalWeaponGradeView>();
    using enum ArsenalWeaponGradeStarView::State;
    stars.Init(4);
    // Reads each star back from its images, not from what SetStars was given. A star with neither
    // image active counts as Empty.
    const auto states = [&stars] {
        std::vector<ArsenalWeaponGradeStarView::State> shown;
        for (ArsenalWeaponGradeStarView* star : stars.Stars()) {
            shown.push_back(star->Root().Find("activeImage").IsActive()     ? Active
                            : star->Root().Find("inactiveImage").IsActive() ? Inactive
                                                                            : Empty);
        }
        return shown;
    };
    stars.SetStars(1, true);
    EXPECT_THAT(states(), testing::ElementsAre(Active, Active, Inactive, Empty));
    stars.SetStars(1, false);
    EXPECT_THAT(states(), testing::ElementsAre(Active, Active, Empty, Empty));
    stars.SetStars(-1, false);
    EXPECT_THAT(states(), testing::ElementsAre(Empty, Empty, Empty, Empty));
    // The two groups change places by their alpha: the full one is invisible below the top grade,
    // and at the top grade it replaces the original one.
    EXPECT_EQ(stars.Root().Find("fullGroup").Alpha(), 0);
    stars.SetStars(3, false);
    EXPECT_THAT(states(), testing::ElementsAre(Active, Active, Active, Active));
    EXPECT_EQ(stars.Root().Find("fullGroup").Alpha(), 1);
    EXPECT_EQ(stars.Root().Find("originalGroup").Alpha(), 0);
    stars.Deinit();
    // The second call is intended: a view that has already been taken down has to bear being taken
    // down again.
    stars.Deinit();
    EXPECT_TRUE(stars.Stars().empty());
}

TEST_F(Arsenal, AFailedEquipStillOffersToEquip) {
    StartInLobby();
    server.Edit([](LocalServer::Account& account) {
        account.model.level = 20;
        account.model.money[MoneyType::Gold] = 2000;
    });
    User().UserLevel.Set(20);
    User().Money.Set(MoneyType::Gold, 2000);
    UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::Rifle, false);
    WaitForWindow(UIWindowId::ArsenalStoreWindow);
    WaitUntilIdle();
    // Buy the second rifle, which is then equipped: in one change of the equipped list.
    int changes = 0;
    // The counter is declared before the subscription, so it is destroyed after it and the
    // callback never writes to a variable that is gone.
    const Subscription counted = User().ArsenalModel.EquippedWeapons.CountChanged.Subscribe([&] { ++changes; });
    auto& cards = Window<UIArsenalStoreWindow>().Cards();
    // An assertion that ends the test, because the second card is reached by index right below.
    ASSERT_EQ(cards.size(), 2U);
    finger.Tap(cards[1]->Root().Find("weaponButton"));
    finger.Tap("buyButton");
    WaitUntilIdle();
    // Taking the old rifle out and putting the new one in as two announced changes would make this
    // 2, and listeners would see a moment with the slot empty.
    EXPECT_EQ(changes, 1);
    // Nobody pressed the equip button: the purchase alone has put the weapon into the equipped
    // list, on the server here and in the client's model below.
    EXPECT_THAT(server.Stored().model.arsenal.equippedWeapons, testing::Contains("weapon_warden"));
    EXPECT_TRUE(User().ArsenalModel.EquippedWeapons.Contains("weapon_warden"));

    // The first one again, refused by the server.
    finger.Tap(Window<UIArsenalStoreWindow>().Cards()[0]->Root().Find("weaponButton"));
    EXPECT_EQ(ShownText("applyButton"), "Equip");
    // Set before the tap, so that it is the request of this tap that is answered with 500.
    server.Disturb(MetaApiEquipWeapon, {.Status = 500});
    finger.Tap("applyButton");
    WaitUntilIdle();
    // The caption is the same as before the tap, so the weapon can be tried again, and neither
    // side has moved: the rifle bought earlier is still the equipped one in the model and on the
    // server.
    EXPECT_EQ(ShownText("applyButton"), "Equip");
    EXPECT_TRUE(User().ArsenalModel.EquippedWeapons.Contains("weapon_warden"));
    EXPECT_THAT(server.Stored().model.arsenal.equippedWeapons, testing::Contains("weapon_warden"));
}

// The first-time hint frames the action of the chosen weapon and says what a tap does: buying one that is not his,
// equipping one that is. It stands beside the action, clear of the figures, and aside where there is nothing to do.
TEST_F(Arsenal, TheStoreHintFramesWhatTheChosenWeaponOffersAndATapOnItDoesThat) {
    StartInLobby();
    server.Edit([](LocalServer::Account& account) {
        account.model.level = 9;
        account.model.money[MoneyType::Gold] = 1000;
    });
    User().UserLevel.Set(9);
    User().Money.Set(MoneyType::Gold, 1000);
    const auto choose = [this](const std::string& weapon) {
        for (UIArsenalStoreWeaponView* card : Window<UIArsenalStoreWindow>().Cards()) {
            // Returning the result of Tap, which is void, leaves the lambda at the first match and
            // so passes by the FAIL below. FAIL itself needs a function returning void, and it
            // ends the lambda, not the test.
            if (card->Model()->contentPart._id == weapon) return finger.Tap(card->Root().Find("weaponButton"));
        }
        FAIL() << "No card of " << weapon;
    };
    // Two rectangles are apart when a gap on either axis separates them. Touching counts as apart:
    // one ending at x = 100 and another starting at x = 100 do not overlap.
    const auto apart = [](const ui::Rect& one, const ui::Rect& other) {
        return one.Max.x <= other.Min.x || other.Max.x <= one.Min.x || one.Max.y <= other.Min.y ||
               other.Max.y <= one.Min.y;
    };
    const auto openWithHint = [this] {
        UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::SMG, true);
        WaitForWindow(UIWindowId::ArsenalStoreWindow);
        WaitUntilIdle();
    };

    // The Hornet is in hand already.
    openWithHint();
    EXPECT_FALSE(TryFindShown("hintGroup"));
    choose("weapon_viper");
    EXPECT_EQ(ShownText("hintText"), "Tap here to buy this weapon");
    // The hint's button has to lie over the middle of the real one, so that a player who aims at
    // the action hits the hint. Below, the tap goes to the hint and the purchase still has to
    // happen.
    EXPECT_TRUE(FindShown("hintButton").ScreenRect().Contains(FindShown("buyButton").ScreenRect().Center()));
    EXPECT_TRUE(apart(FindShown("hintText").ScreenRect(), FindShown("weaponParametersView").ScreenRect()));
    EXPECT_TRUE(apart(FindShown("hintText").ScreenRect(), FindShown("buyButton").ScreenRect()));
    finger.Tap("hintButton");
    WaitUntilIdle();
    EXPECT_THAT(server.Stored().model.arsenal.equippedWeapons, testing::Contains("weapon_viper"));
    EXPECT_FALSE(TryFindShown("hintGroup"));

    // The window is opened anew with the hint asked for. The Viper, bought a moment ago, is now
    // the one in hand, so again there is nothing to point at until another weapon is chosen.
    openWithHint();
    EXPECT_FALSE(TryFindShown("hintGroup"));
    // The Hornet is still owned but no longer in hand, so the hint changes from buying to
    // equipping.
    choose(Hornet);
    EXPECT_EQ(ShownText("hintText"), "Tap here to take this weapon into battle");
    EXPECT_TRUE(FindShown("hintButton").ScreenRect().Contains(FindShown("applyButton").ScreenRect().Center()));
    finger.Tap("hintButton");
    WaitUntilIdle();
    EXPECT_THAT(server.Stored().model.arsenal.equippedWeapons, testing::Contains(Hornet));
}

// Before an upgrade the figures are those of the grade in hand, with what the next one adds. The upgrade window has one
// button with its price on it, and a tap on the price is a tap on the button.
TEST_F(Arsenal, UpgradesShowTheGradeInHandAndTheUpgradeButtonCarriesItsPrice) {
    StartInLobby();
    server.Edit([](LocalServer::Account& account) { account.model.money[MoneyType::Silver] = 2000; });
    User().Money.Set(MoneyType::Silver, 2000);
    const auto hornet = Owned(Hornet);
    UIStack::Instance().Open<UIArsenalModifyWindow>(hornet, hornet);
    WaitForWindow(UIWindowId::ArsenalModifyWindow);
    WaitUntilIdle();
    // On the amber face the price that can be paid is written in dark ink, as on every main action; one that cannot
    // is written in the refusal colour.
    const auto priceColor = [] {
        return dynamic_cast<ui::Button&>(FindShown("upgradePriceScript")).Label().GetColor();
    };
    // The three colour parts add up to 3 for white and 0 for black, so a sum below 0.6 means dark
    // ink without fixing the exact shade.
    EXPECT_LT(priceColor().R + priceColor().G + priceColor().B, 0.6F);
    // The model alone is changed here, with the window left open: the price has to change colour
    // by itself. The 2000 are put back below, because the upgrade at the end has to be affordable.
    User().Money.Set(MoneyType::Silver, 100);
    EXPECT_EQ(priceColor(), UISystem::InsufficientTextColor);
    User().Money.Set(MoneyType::Silver, 2000);
    // The first pass reads the figures of the modify window and then opens the upgrade window; the
    // second reads them there. The upgrade window is therefore the one on top after the loop. The
    // strings serve only to tell the passes apart in a failure.
    for (const char* window : {"modify", "upgrade"}) {
        const std::string power = ShownText("leftParameterText");
        EXPECT_THAT(power, testing::HasSubstr("<size=50>100</size>")) << window;
        EXPECT_THAT(power, testing::HasSubstr("(+20)")) << window;
        UIStack::Instance().Open<UIUpgradeWeaponWindow>(hornet);
        WaitForWindow(UIWindowId::UpgradeWeaponWindow);
        WaitUntilIdle();
    }
    EXPECT_THAT(ShownText("priceScript"), testing::HasSubstr("400"));
    EXPECT_TRUE(FindShown("upgradeButton").ScreenRect().Contains(FindShown("priceScript").ScreenRect().Center()));
    finger.Tap("priceScript");
    WaitUntilIdle();
    // 2000 less the 400 written on the button. The tap was on the price, so the charge proves that
    // it reached the button.
    EXPECT_EQ(server.Stored().model.money[MoneyType::Silver], 1600);
}

TEST_F(Arsenal, AnEndedRentCountsDownItsCoolDownEverySecondAndThenOffersItselfAgain) {
    StartInLobby();
    const std::int64_t now = System<TimeSystem>().GetCurrentServerTime();
    // Places a rent that ends 300,000 ms, or five minutes, from now. The client's model is not
    // touched, unlike in the other tests: the relaunch below makes the client load the account
    // again, with the rent and the level in it.
    server.Edit([now](LocalServer::Account& account) {
        account.model.level = 9;
        account.model.rent.push_back({"weapon_viper", Hornet, 1, now + 300'000});
    });
    Quit();
    Launch();
    WaitForLobby();
    UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::SMG, false);
    WaitForWindow(UIWindowId::ArsenalStoreWindow);
    WaitUntilIdle();
    finger.Tap(Window<UIArsenalStoreWindow>().Cards()[1]->Root().Find("weaponButton"));
    // The pattern has to match the whole text, so it also fixes the sprite in front and a single
    // digit of minutes.
    EXPECT_THAT(ShownText("rentCooldownText"), testing::MatchesRegex(R"(<sprite name=watch> [0-9]m [0-9]+s)"));
    const std::string first = ShownText("rentCooldownText");
    // Two seconds are longer than one tick of the countdown, so the text has to have changed at
    // least once.
    StepFor(2s);
    EXPECT_NE(ShownText("rentCooldownText"), first);
    EXPECT_FALSE(FindShown("rentButton").IsInteractable());
    // With the two seconds above this goes past the five minutes, so the change back to an offer
    // happens in the open window, without a new visit.
    StepFor(300s);
    EXPECT_EQ(TryFindShown("rentCooldownText"), nullptr);
    EXPECT_EQ(ShownText("rentRegularText"), "Rent for an advert");
    EXPECT_TRUE(FindShown("rentButton").IsInteractable());
}

// A knife has nothing to load and nothing to upgrade: neither a magazine nor an upgrade caption is shown for it.
TEST_F(Arsenal, AWeaponWithOneGradeShowsItsTopGradeAndNoSkinsTab) {
    StartInLobby();
    const auto knife = Owned(Knife);
    UIStack::Instance().Open<UIArsenalModifyWindow>(knife, knife);
    WaitForWindow(UIWindowId::ArsenalModifyWindow);
    WaitUntilIdle();
    // The element that carries the price for other weapons carries this caption instead and takes
    // no taps.
    EXPECT_EQ(ShownText("upgradePriceScript"), "Top grade");
    EXPECT_FALSE(FindShown("upgradePriceScript").IsInteractable());
    EXPECT_EQ(TryFindShown("skinsTab"), nullptr);
    EXPECT_EQ(TryFindShown("upgradeCaption"), nullptr);
    EXPECT_EQ(TryFindShown("rightParameterText"), nullptr);
    // The lines above would also hold for a window that showed nothing; this one proves that the
    // knife's figures are there.
    EXPECT_THAT(ShownText("leftParameterText"), testing::HasSubstr("Power"));
}

TEST_F(Arsenal, TheWornSkinComesFirstAndASeasonSkinNamesItsSeason) {
    StartInLobby();
    const auto hornet = Owned(Hornet);
    UIStack::Instance().Open<UIArsenalModifyWindow>(hornet, hornet);
    WaitForWindow(UIWindowId::ArsenalModifyWindow);
    finger.Tap("skinsTab");
    WaitUntilIdle();
    const auto& tiles = Window<UIArsenalModifyWindow>().SkinTiles();
    // The ids are gathered first so that a failure prints the whole order and not just the first
    // tile out of place.
    std::vector<std::string> order;
    for (const UIWeaponSkinView* tile : tiles) order.push_back(tile->Model()->ContentItem._id);
    EXPECT_THAT(order, testing::ElementsAre("skin_hornet_standard", "5d4af322fae9b74ba810dfae", "skin_hornet_frost",
                                            "skin_hornet_ember"));
    // The last tile is the season skin: where another would have a price, it names where it comes
    // from.
    EXPECT_EQ(tiles.back()->Root().Find<ui::Text>("priceText").GetText(), "Battle pass");
}

TEST_F(Arsenal, TheRentBannerGivesWayToCustomOffersAndTheLoadoutSellsConsumables) {
    StartInLobby();
    System<FeatureHighlighterSystem>().ToggleFeatureLight(FeatureType::Arsenal, false);
    const auto banner = [] { return TryFindShown("arsenalNotificator/actionGroup") != nullptr; };
    // Sets the level on both sides, then goes into the arsenal and back, so that the main window
    // is shown anew and its corner is judged at the new level.
    const auto lobbyAt = [this](int level) {
        server.Edit([level](LocalServer::Account& account) { account.model.level = level; });
        User().UserLevel.Set(level);
        UIStack::Instance().Open<UIArsenalWindow>();
        WaitForWindow(UIWindowId::ArsenalWindow);
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::MainWindow);
        WaitUntilIdle();
    };
    // Before custom offers open, a rentable weapon is offered; once there are offers, they have the corner alone.
    lobbyAt(4);
    EXPECT_FALSE(TryFindShown("customOfferWidget/container"));
    EXPECT_TRUE(banner());
    lobbyAt(5);
    EXPECT_TRUE(TryFindShown("customOfferWidget/container"));
    EXPECT_FALSE(banner());

    // The loadout's grenade counter buys grenades once the purchase is confirmed.
    finger.Tap("arsenalButton");
    WaitForWindow(UIWindowId::ArsenalWindow);
    // The starting amount is the measure for both attempts: leaving the dialog with Back has to
    // keep it, and paying has to raise it.
    const int grenades = System<ConsumableSystem>().GetConsumable(ConsumableType::Grenade)->Amount.Get();
    finger.Tap("grenadeView/buyButton");
    WaitForWindow(UIWindowId::ConfirmPurchaseWindow);
    finger.Back();
    WaitForWindow(UIWindowId::ArsenalWindow);
    EXPECT_EQ(System<ConsumableSystem>().GetConsumable(ConsumableType::Grenade)->Amount.Get(), grenades);
    finger.Tap("grenadeView/buyButton");
    WaitForWindow(UIWindowId::ConfirmPurchaseWindow);
    finger.Tap("priceButton");
    WaitForWindow(UIWindowId::ArsenalWindow);
    WaitUntilIdle();
    EXPECT_GT(System<ConsumableSystem>().GetConsumable(ConsumableType::Grenade)->Amount.Get(), grenades);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
