/*
 * Plays through the lobby's rewards by tapping: battle results, level-ups, adverts, the daily
 * chest and the return after an absence. Each test starts in the lobby with adverts scripted to
 * succeed, then compares three things: the text on screen, the client's MetaModel, and the account
 * and request counts of the local server. Server edits, one-off failures and clock jumps are set
 * up before the tap or model change that makes the client ask. Several tests skip the lobby path
 * and open a window or build its model directly from a hand-made reward.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/ui_shared/chests/ui_chest_info_window.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_social/adverts/ui_advert_popup_window.h"
#include "client/ui_social/profile/ui_levelup_window.h"
#include "common/content/customization_content.h"
#include "common/content/store_content.h"
#include "common/content/weapon_content.h"
#include "common/meta_records/meta_api.h"
#include "engine/app/window.h"
#include "engine/ui/widgets/image.h"
#include "sdk/local/local_backend.h"
#include "tests/support/battle_outcome.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

struct Rewards : GameTest {
    // The scripted outcome ends an advert without any input. A test that needs the video to stay
    // on screen resets it, and one that needs a cancelled advert overwrites it.
    Rewards() {
        StartInLobby();
        Loop::Service<sdk::LocalBackend>().ScriptedOutcome = sdk::Outcome::Succeeded;
    }

    MetaModel& User() const { return System<MetaModel>(); }
    int Silver() const { return User().GetMoneyAmount(MoneyType::Silver); }
    // The condition holds whenever no spinner is shown, so this tells that nothing is pending now.
    // Call it after the tap that starts the request.
    void WaitUntilIdle() {
        WaitFor("the window to be free", [] { return !TryFindShown("spinner"); });
    }
};

TEST_F(Rewards, BarStopsForTheNewLevelAndAnAdvertDoublesTheReward) {
    ReturnFromVictory(*this, 10);
    // The total is read as the battle's gain, which holds because the account begins without
    // experience. Were it 120, the labels would read "+120" and "(+240)".
    const int earned = User().UserExperience.Get();
    EXPECT_EQ(ShownText("experience/actualLabel"), "+" + std::to_string(earned));
    EXPECT_EQ(ShownText("experience/bonusLabel"), "(+" + std::to_string(2 * earned) + ")");
    EXPECT_EQ(ShownText("experience/nameLabel"), "Experience");
    EXPECT_EQ(ShownText("experience/bonusCaption"), "if doubled");

    WaitForWindow(UIWindowId::LevelUpWindow);
    EXPECT_EQ(ShownText("levelText"), "Level 2");
    EXPECT_FALSE(TryFindShown("experience/actualLabel")) << "the reward's frame stands back behind the level's";
    finger.Tap("takeButton");
    WaitUntilIdle();
    // The covered reward window gets two steps to come forward again before its label is looked
    // up.
    Step(2);
    EXPECT_TRUE(TryFindShown("experience/actualLabel"));
    finger.Tap("takeButton");
    WaitForWindow(UIWindowId::AdvertPopupWindow);
    // The advert plays to its scripted success here, and the doubling follows from that.
    finger.Tap("actionButton");
    // The new level opens the tasks, whose report comes after a battle.
    WaitForWindow(UIWindowId::TasksWindow);
    finger.Tap("nextButton");
    WaitForLobby();
    // Doubling adds the same amount once more, so the total is twice the gain. The figure in the
    // bonus label is therefore the whole reward, not an addition to it.
    EXPECT_EQ(User().UserExperience.Get(), 2 * earned);
}

// Past the regular bar, the bonus bar shows what a booster would add, and only while the window offers one. An advert
// doubles the reward too, as the labels say, but the take button offers it and the bar is left alone.
TEST_F(Rewards, TheBonusBarRunsAheadOnlyWhileABoosterIsOffered) {
    // The cast is to a reference, so an element that is not an image throws and fails the test,
    // where a pointer would have to be checked.
    const auto fill = [](std::string_view bar) { return dynamic_cast<ui::Image&>(FindShown(bar)).Fill(); };
    // The first entry spells out the tuple type, and the bare braces of the second are converted
    // to it. Level 1 is the case without a booster, level 3 the case with one.
    for (const auto& [level, experience, boosterOffered] : {std::tuple{1, 150, false}, {3, 1100, true}}) {
        // The level goes into the server's account and, below, into the client's model, so both
        // sides agree before the battle. The experience is set on the server alone.
        server.Edit([&](LocalServer::Account& account) {
            account.model.level = level;
            account.model.experience = experience;
        });
        User().UserLevel.Set(level);
        ReturnFromVictory(*this, 1);
        // The fills are compared only after four seconds of steps, which gives the bars time to
        // move.
        StepFor(4s);
        EXPECT_TRUE(TryFindShown("experience/bonusLabel")) << level;
        EXPECT_EQ(TryFindShown("boosterButton") != nullptr, boosterOffered) << level;
        EXPECT_GT(fill("regularBar"), 0) << level;
        if (boosterOffered) {
            EXPECT_GT(fill("bonusBar"), fill("regularBar")) << level;
        } else {
            // The bonus label is shown in both cases, so the empty bar is what tells them apart.
            EXPECT_EQ(fill("bonusBar"), 0) << level;
        }
        finger.Tap("closeButton");
        WaitForLobby();
    }
}

// The close button is pressed before the level has been announced. The level window must still
// come, then the tasks it opens, and after those nothing more during five seconds.
TEST_F(Rewards, LeavingEarlyStillAnnouncesTheLevel) {
    ReturnFromVictory(*this, 10);
    finger.Tap("closeButton");
    WaitForWindow(UIWindowId::LevelUpWindow);
    finger.Back();
    WaitForWindow(UIWindowId::TasksWindow);
    finger.Back();
    WaitForLobby();
    StepFor(5s);
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
}

// A booster that appears in the client's model while the window is open makes it ask the server to
// double the battle. The money and the labels change only when that request succeeds.
TEST_F(Rewards, BoosterBoughtWhileTheWindowIsOpenDoublesOnlyWhenTheServerAgrees) {
    ReturnFromVictory(*this, 10);
    const std::string booster = GetContent<BoosterContentDataCollection>().GetValues().front()._id;
    // The end lies one day ahead of the server's time as the client knows it, so the booster is
    // running in both rounds.
    const std::int64_t endTime = System<TimeSystem>().GetCurrentServerTime() + DayMilliseconds;
    server.Edit([&](LocalServer::Account& account) { account.model.simpleBooster = {booster, endTime}; });

    // The failure is spent on the first round's request; the second round expects the same request
    // to go through.
    server.Disturb(MetaApiDoubleLastBattleRewarde, {.Status = 500});
    int earnedSilver = 0;
    for (const bool doubled : {false, true}) {
        const int before = Silver();
        // The same booster and end time are set in both rounds, and this update is what sends the
        // request. A failed attempt must not stop the next update from asking again.
        User().BoostersModel.UpdateBooster(booster, endTime);
        Step(2);
        EXPECT_EQ(Silver() > before, doubled);
        // The label for the undoubled sum goes away once the reward is doubled, so its absence is
        // checked together with the rise in silver.
        EXPECT_EQ(TryFindShown("money/actualLabel") == nullptr, doubled);
        // The last round's value remains. If the battle paid 200 and silver stood at 1200,
        // doubling brings 1400; the difference is 200 and the label must read "+400".
        earnedSilver = Silver() - before;
    }
    // What the battle paid in the end, and that it was doubled.
    EXPECT_EQ(ShownText("money/bonusLabel"), "+" + std::to_string(2 * earnedSilver));
    EXPECT_EQ(ShownText("money/bonusCaption"), "doubled");
}

TEST_F(Rewards, ChestOpensFreeThenForAnAdvertAndAFailedOpeningCountsForNothing) {
    const auto open = [this] {
        finger.Tap("chestWidget/actionButton");
        WaitUntilIdle();
    };
    // The failed opening comes first, so the loop below also shows that it did not use up the free
    // one.
    server.Disturb(MetaApiOpenDailyChest, {.Status = 500});
    open();
    EXPECT_EQ(server.RequestCount(MetaApiAdvanceTask), 0);
    // The order matters: the free opening has to be taken before the chest offers one for an
    // advert.
    for (const char* state : {"chestWidget/availableText", "chestWidget/watchableText"}) {
        EXPECT_TRUE(TryFindShown(state));
        // The chest may pay in silver or in gold, so the two are added up. With 100 silver and 5
        // gold the sum is 105; 40 more of either makes 145, and the difference is the 40 in the
        // notice.
        const int money = Silver() + User().GetMoneyAmount(MoneyType::Gold);
        open();
        // The notice names what came: the money as counted into the header, and one kind of supply.
        std::smatch found;
        // The matches point into this string, so it needs a name and has to outlive them.
        const std::string notice = ShownText("messageText");
        // A failed match has to end the test here, as the captured number is read next.
        ASSERT_TRUE(std::regex_match(
            notice, found, std::regex(R"(Reward received: (?:Silver|Gold) \+(\d+), (?:Grenades|Medkits|Armor) \+\d+)")))
            << notice;
        EXPECT_EQ(std::stoi(found[1]), Silver() + User().GetMoneyAmount(MoneyType::Gold) - money);
    }
    // One task request for each of the two openings that succeeded, none for the one that failed.
    EXPECT_EQ(server.RequestCount(MetaApiAdvanceTask), 2);
    // Either minute is accepted, because some time passes between the opening and this look at the
    // timer.
    EXPECT_THAT(ShownText("chestWidget/timerText"), testing::ContainsRegex("^(49|50)m"));
}

TEST_F(Rewards, AdvertPaysOnlyWhenWatchedAndThenCoolsDown) {
    const int gold = User().GetMoneyAmount(MoneyType::Gold);
    // The cancelled advert comes first. The check at the top of the second pass is the one that
    // shows it paid nothing; the payment for the watched one is checked after the loop.
    for (const auto outcome : {sdk::Outcome::Cancelled, sdk::Outcome::Succeeded}) {
        EXPECT_EQ(User().GetMoneyAmount(MoneyType::Gold), gold);
        Loop::Service<sdk::LocalBackend>().ScriptedOutcome = outcome;
        finger.Tap("advertWidget/actionButton");
        WaitUntilIdle();
    }
    WaitForWindow(UIWindowId::RewardWindow);
    EXPECT_EQ(ShownText("itemText"), "+" + std::to_string(User().GetMoneyAmount(MoneyType::Gold) - gold));
    // Nothing is tapped: the reward window has to leave by itself within this time.
    StepFor(30s);
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
    EXPECT_TRUE(TryFindShown("advertWidget/timerText"));
}

// Whatever the video paid is named with its amount, gold or not.
TEST_F(Rewards, AdvertRewardWindowShowsWhatItPays) {
    const std::pair<MoneyType, int> payments[] = {{MoneyType::Gold, 5}, {MoneyType::Silver, 300}};
    for (const auto& [type, amount] : payments) {
        MetaRewardResponse reward;
        reward.money = {{type, amount}};
        // The amount in the response is shown as it stands, 5 as "+5". UIRewardWindowModel, tested
        // further down, takes the amounts for new totals and shows the difference.
        UIStack::Instance().Open<UIAdvertRewardWindow>(reward);
        WaitForWindow(UIWindowId::AdvertRewardWindow);
        EXPECT_EQ(FindShown("anchor").Children().size(), 1U);
        EXPECT_EQ(ShownText("itemText"), "+" + std::to_string(amount));
        finger.Tap("closeButton");
        WaitForWindow(UIWindowId::MainWindow);
    }
}

// Each line's pictures stand apart from its words, so that words which wrap stay beside them.
TEST_F(Rewards, ChestInformationKeepsEachLinesPicturesBesideItsWords) {
    UIStack::Instance().Open<UIChestInfoWindow>("item_chest_info_250");
    WaitForWindow(UIWindowId::ChestInfoWindow);
    std::vector<std::string> words;
    for (ui::Element* line : FindShown("itemLines").Children()) {
        // The pictures are sprite tags in a text of their own; the sentence is read from a second
        // text in the same line.
        EXPECT_THAT(line->Find<ui::Text>("iconsText").GetText(), testing::StartsWith("<sprite name="));
        words.push_back(line->Find<ui::Text>("itemText").GetText());
    }
    // The matcher fixes the number of lines and their order as well as their beginnings.
    EXPECT_THAT(words, testing::ElementsAre(testing::StartsWith("One of: "), testing::StartsWith("3 000 to 5 000"),
                                            testing::StartsWith("3 to 5 grenades")));
}

// The local server's rules give 30 gold and 1000 silver to a player who comes back after a long time, once.
TEST_F(Rewards, LongAbsenceIsRewardedOnce) {
    const int gold = User().GetMoneyAmount(MoneyType::Gold);
    const int silver = Silver();
    // An absence has two sides: the server's clock moves on by 30 days, and the client's own
    // record of when it was last online is set back.
    const auto comeBackAfterAMonth = [this] {
        server.Clock.Advance(30 * 24h);
        System<PersistenceSystem>().SetData<std::string>("lastOnline", "1000");
    };
    comeBackAfterAMonth();
    WaitForWindow(UIWindowId::RewardWindow);
    std::vector<std::string> amounts;
    for (ui::Element* tile : FindShown("anchor").Children()) {
        amounts.push_back(tile->Find<ui::Text>("itemText").GetText());
    }
    // The order of the two tiles is left open.
    EXPECT_THAT(amounts, testing::UnorderedElementsAre("+30", "+1000"));
    EXPECT_EQ(User().GetMoneyAmount(MoneyType::Gold), gold + 30);
    EXPECT_EQ(Silver(), silver + 1000);
    EXPECT_TRUE(server.Stored().model.retentionWiseRewarded);

    finger.Tap("closeButton");
    WaitForWindow(UIWindowId::MainWindow);
    // The second absence is staged exactly like the first. What differs is the flag the server now
    // stores, and the request count still at 1 shows that the client does not even ask again.
    comeBackAfterAMonth();
    StepFor(5s);
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
    EXPECT_EQ(server.RequestCount(MetaApiGetRetentionReward), 1);
    EXPECT_EQ(User().GetMoneyAmount(MoneyType::Gold), gold + 30);
    EXPECT_EQ(Silver(), silver + 1000);
}

TEST_F(Rewards, ResponseListsOnlyWhatGrewAndALevelMayGrantAnything) {
    const auto consumable = User().ArsenalModel.Consumables[0];
    MetaRewardResponse purchase;
    // These are new totals, not gains. With 50 gold the response says 60 and the item counts 10,
    // while silver that fell by 100 gives no item.
    purchase.money = {{MoneyType::Gold, User().GetMoneyAmount(MoneyType::Gold) + 10},
                      {MoneyType::Silver, Silver() - 100}};
    // The amount equals what the player already has, so nothing grew and no item is listed.
    purchase.consumables = {{.contentId = consumable->ContentId, .amount = consumable->Amount.Get()}};
    purchase.weapons = {{.contentId = "not owned"}};
    const UIRewardWindowModel model(purchase, User(), UIRewardWindowModel::SavedValuesContainer(User()));
    ASSERT_EQ(model.ItemModelList.size(), 1U);
    EXPECT_EQ(model.ItemModelList[0]->Count, 10);

    // Here nothing is compared with what the player owns. The outfit, the weapon and the supply
    // are all held already, yet each gets its tile, which makes three.
    const UserReward reward{.customizationAvailableItem = User().CustomizationModel.ActiveItems[0],
                            .weapon = {{._id = User().ArsenalModel.Weapons[0]->InstanceId}},
                            .consumable = purchase.consumables[0]};
    UIStack::Instance().Open<UILevelupWindow>(reward, 0);
    WaitForWindow(UIWindowId::LevelUpWindow);
    EXPECT_EQ(FindShown("rewardAnchor").Children().size(), 3U);
}

// On a slow machine the opening outlasts the pop-in: presses are refused until the window has been on screen a while.
TEST_F(Rewards, TheLevelUpRefusesPressesUntilItHasBeenOnScreenForItsPopIn) {
    // A real window is needed, because the time on screen starts with drawn frames and steps alone
    // draw none.
    Window& screen = OpenWindow();
    screen.Draw();
    UIStack::Instance().Open<UILevelupWindow>(UserReward{}, 0);
    StepFor(1s);
    const ui::Element& take = FindShown("takeButton");
    EXPECT_FALSE(take.IsInteractable()) << "Steps without a frame drawn are no time on screen.";
    // Two drawn frames start the count but are far too short to complete it.
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        screen.Draw();
    }
    EXPECT_FALSE(take.IsInteractable());
    // Once frames have been drawn, plain steps count as well; the 50 ms put the wait just past the
    // limit.
    StepFor(UILevelupWindow::PopInTime + 50ms);
    EXPECT_TRUE(take.IsInteractable());
}

// A tile shows an amount where there is one, and otherwise says what the thing is.
TEST_F(Rewards, ChestTilesNameWhatHasNoAmount) {
    const auto& skin = GetContent<WeaponSkinContentDataCollection>().GetValues().back();
    const std::string outfit = User().CustomizationModel.ActiveItems.front();
    const UserReward contents{.money = {{MoneyType::Silver, 4200}},
                              .newWeaponSkin = {{.weaponSkinId = skin._id}},
                              .customizationAvailableItem = outfit};
    UIStack::Instance().Open<UIChestRewardWindow>(contents, User());
    WaitForWindow(UIWindowId::ChestRewardWindow);
    std::vector<std::pair<std::string, std::string>> tiles;
    for (ui::Element* tile : FindShown("anchor").Children()) {
        // A hidden text is read as empty, so each pair tells whether the tile shows the amount or
        // the name.
        const auto shown = [tile](std::string_view id) {
            ui::Text& text = tile->Find<ui::Text>(id);
            return text.IsActive() ? text.GetText() : std::string();
        };
        tiles.emplace_back(shown("itemText"), shown("itemName"));
    }
    const auto& weapon = GetContent<WeaponContentDataCollection>().GetValue(skin.weaponLink);
    const auto& skinItem = GetContent<StoreItemContentDataCollection>().GetValue(skin.storeItemLink);
    const auto& outfitItem = GetContent<CustomizationItemContentDataCollection>().GetValue(outfit);
    // The tiles have an order of their own: money, outfit, then skin, although the reward above
    // lists the skin before the outfit. A skin is named by its weapon and its own name together.
    EXPECT_THAT(tiles, testing::ElementsAre(
                           testing::Pair("+4200", ""), testing::Pair("", Localize(outfitItem.itemNameCode)),
                           testing::Pair("", Localize(weapon.weaponNameKey) + " · " + Localize(skinItem.nameCode))));
}

// At this moment the level window is still to come, behind the advert offer. Closing the offer
// during the reset must not continue to it or to the lobby.
TEST_F(Rewards, AResetUnderTheAdvertOfferOpensNoFurtherWindow) {
    ReturnFromVictory(*this, 10);
    finger.Tap("takeButton");
    WaitFor("the offer", [] { return IsOpen(UIWindowId::AdvertPopupWindow); });
    ASSERT_FALSE(IsOpen(UIWindowId::LevelUpWindow));
    System<RecoverySystem>().Reset();
    // No step is made after the reset, so this catches a window opened from within the reset
    // itself.
    EXPECT_FALSE(IsOpen(UIWindowId::LevelUpWindow) || IsOpen(UIWindowId::MainWindow));
}

// Two requests overlap: the advert, which has no scripted outcome and stays on screen, and the
// reward for an absence. The end of the second must not free the window while the first still
// runs.
TEST_F(Rewards, TheWindowStaysBusyUntilTheLastOfItsRequestsHasEnded) {
    Loop::Service<sdk::LocalBackend>().ScriptedOutcome.reset();
    server.Clock.Advance(30 * 24h);
    StepFor(7s);
    finger.Tap("advertWidget/actionButton");
    // Set only after the advert was started, so that the reward arrives during the video.
    System<PersistenceSystem>().SetData<std::string>("lastOnline", "1000");
    WaitForWindow(UIWindowId::RewardWindow);
    // Without the video still on screen, the spinner below would prove nothing about overlapping
    // requests.
    ASSERT_TRUE(TryFindShown("test_close")) << "The reward for the absence comes during the video.";
    EXPECT_TRUE(TryFindShown("spinner"));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
