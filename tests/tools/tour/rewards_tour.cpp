/*
 * Photographs what a player is given: the windows after a won battle, the reward of an advert, a
 * chest's contents and a doubling video that is broken off. The battle stops set up the level and
 * experience they need and then call ReturnFromVictory, after which the lobby brings its popups
 * one by one. Each tap leads to the next popup, so the taps and pictures must keep the order of
 * that queue.
 */
#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_shared/chests/ui_chest_info_window.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_social/adverts/ui_advert_popup_window.h"
#include "common/content/progression_content.h"
#include "local_server/accounts/account.h"
#include "tests/support/battle_outcome.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

TEST_P(Tour, Rewards) {
    StartInLobby();
    ReturnFromVictory(*this, 12);
    // The queue runs from the new level to the battle's reward and then to the advert's offer,
    // which back declines.
    Photograph(UIWindowId::LevelUpWindow);
    finger.Tap("takeButton");
    StepFor(2s);
    Photograph(UIWindowId::BattleRewardWindow);
    finger.Tap("takeButton");
    Photograph(UIWindowId::AdvertPopupWindow);
    finger.Back();
    WaitForLobby();

    finger.Tap("advertWidget/actionButton");
    StepFor(2s);
    Photograph("TestAdvert");
    Photograph(UIWindowId::RewardWindow);
    finger.Tap("closeButton");
    Step(2);
    finger.Tap("chestWidget/actionButton");
    StepFor(500ms);
    Photograph("MainWindowAfterChest");
}

// From level 4 on a booster can double the reward too, and the window says which button does what.
TEST_P(Tour, BattleRewardBothWays) {
    StartInLobby();
    ReachLevel(3);
    // The experience lies 200 above what the level at index 3 asks for, so it fits the level just
    // reached: with a threshold of 1000 it would be 1200. The server and the client's model get
    // the same number.
    const int experience = GetContent<LevelContentDataCollection>().GetLevelByIndex(3).exp + 200;
    server.Edit([experience](LocalServer::Account& account) { account.model.experience = experience; });
    System<MetaModel>().UserExperience.Set(experience);
    ReturnFromVictory(*this, 2);
    StepFor(3s);
    Photograph("BattleRewardBothWays");
}

// A doubling video closed early: the window stays, says so, and offers the video again. One cut off by the game's end
// is told and offered at the next start.
TEST_P(Tour, DoublingVideoLost) {
    StartInLobby();
    ReachLevel(2);
    ReturnFromVictory(*this, 0);
    StepFor(3s);
    finger.Tap("takeButton");
    WaitForWindow(UIWindowId::AdvertPopupWindow);
    finger.Tap("actionButton");
    WaitFor("the video", [] { return Testing::TryFindShown("test_close") != nullptr; });
    // The video is closed by hand here, while the second one below is still open when the game
    // quits; these are the two ways to lose it.
    finger.Tap("test_close");
    WaitFor("the word", [] { return Testing::TryFindShown("fadeButton") == nullptr; });
    StepFor(500ms);
    Photograph("BattleRewardVideoLost");

    finger.Tap("takeButton");
    WaitForWindow(UIWindowId::AdvertPopupWindow);
    finger.Tap("actionButton");
    WaitFor("the video", [] { return Testing::TryFindShown("test_close") != nullptr; });
    Quit();
    Launch();
    WaitForWindow(UIWindowId::InfoMessageWindow, 60s);
    Photograph("CutOffDoublingTold");
}

// Only the bank leads to these, so they are opened directly.
TEST_P(Tour, ChestWindows) {
    StartInLobby();
    UIStack& stack = UIStack::Instance();
    const MetaModel& user = System<MetaModel>();
    // The ids come from the loaded content and the player's own model, so the window is given
    // items that exist. This needs a player with at least one active customization item and one
    // consumable.
    const UserReward contents{
        .money = {{MoneyType::Silver, 4200}},
        .newWeaponSkin = {{.weaponSkinId = GetContent<WeaponSkinContentDataCollection>().GetValues().back()._id}},
        .customizationAvailableItem = user.CustomizationModel.ActiveItems.front(),
        .consumable = {{.contentId = user.ArsenalModel.Consumables[0]->ContentId, .amount = 5}}};
    stack.Open<UIChestRewardWindow>(contents, user);
    Photograph(UIWindowId::ChestRewardWindow);
    finger.Back();

    stack.Open<UIChestInfoWindow>("item_chest_info_250");
    Photograph(UIWindowId::ChestInfoWindow);

    MetaRewardResponse gold;
    gold.money = {{MoneyType::Gold, 5}};
    stack.Open<UIAdvertRewardWindow>(gold);
    Photograph(UIWindowId::AdvertRewardWindow);
}

}  // namespace Tavrin::Ostra::Client
