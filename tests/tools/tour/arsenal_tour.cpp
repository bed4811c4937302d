/*
 * Walks from the lobby through the arsenal, its store and its modify window, and photographs each
 * state on the way. Level and money are set by hand both in the server's account and in the
 * client's model, so that the two agree. Most stops wait for the window, let it settle and then
 * take the picture. The stops depend on their order, since each starts from the window and the
 * choice that the one before left open.
 */
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "client/ui_store/arsenal/ui_upgrade_weapon_window.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

namespace {

// The 400 ms are counted only once no spinner is shown, so a slow request lengthens the wait and
// does not eat into it.
void SettleWindow(Tour& tour) {
    tour.WaitFor("the window to be idle", [] { return Testing::TryFindShown("spinner") == nullptr; });
    tour.StepFor(400ms);
}

}  // namespace

TEST_P(Tour, Arsenal) {
    StartInLobby();
    // Before custom offers open, the rent banner has the lobby's corner; once they are on offer, it gives way.
    server.Edit([](LocalServer::Account& account) { account.model.level = 4; });
    System<MetaModel>().UserLevel.Set(4);
    MarkEarlierFeaturesSeen(*this, 4);
    System<FeatureHighlighterSystem>().ToggleFeatureLight(FeatureType::Arsenal, false);
    // The main window is left and come back to between the change of level and the picture, as
    // again at level 9 below.
    UIStack::Instance().Open<UIArsenalWindow>();
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    StepFor(500ms);
    Photograph("MainWindowRentBanner");

    server.Edit([](LocalServer::Account& account) {
        account.model.level = 9;
        account.model.money[MoneyType::Silver] = 40000;
        account.model.money[MoneyType::Gold] = 30;
    });
    MetaModel& user = System<MetaModel>();
    user.UserLevel.Set(9);
    MarkEarlierFeaturesSeen(*this, 9);
    user.Money.Set(MoneyType::Silver, 40000);
    user.Money.Set(MoneyType::Gold, 30);
    UIStack::Instance().Open<UIArsenalWindow>();
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    StepFor(500ms);
    Photograph("MainWindowOffersBeforeBanner");

    finger.Tap("arsenalButton");
    WaitForWindow(UIWindowId::ArsenalWindow);
    SettleWindow(*this);
    Photograph("ArsenalWindow");

    // The path names the slot as well, because weaponButton alone is not unique: the store's cards
    // have one too.
    finger.Tap("slotSMG/weaponButton");
    WaitForWindow(UIWindowId::ArsenalStoreWindow);
    SettleWindow(*this);
    Photograph("ArsenalStoreWindow");
    finger.Drag("senderView", {-160, 40});
    SettleWindow(*this);
    Photograph("ArsenalStoreTurned");
    // Another weapon of the kind, set against the one in hand.
    const auto& store =
        dynamic_cast<UIArsenalStoreWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::ArsenalStoreWindow));
    // The button is looked up under the last card's own root. The store has to list at least one
    // card, and the last must not be the weapon in hand, or there is nothing to compare.
    finger.Tap(store.Cards().back()->Root().Find("weaponButton"));
    SettleWindow(*this);
    Photograph("ArsenalStoreCompared");
    // Enough gold for it: the price on the amber button reads in the ink of every main action.
    user.Money.Set(MoneyType::Gold, 500);
    Step();
    Photograph("ArsenalStoreAffordable");
    // Only the client's model was given 500; the server's account still has 30, so this brings the
    // two back together before anything is bought.
    user.Money.Set(MoneyType::Gold, 30);

    UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::MG, true);
    SettleWindow(*this);
    Photograph("ArsenalStoreHint");
    finger.Tap("hintButton");
    UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::AR, false);
    SettleWindow(*this);
    Photograph("ArsenalStoreEmptyKind");

    // Back to a kind that has a weapon to modify, after the picture of the empty one.
    UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::SMG, false);
    SettleWindow(*this);
    finger.Tap("modifyButton");
    WaitForWindow(UIWindowId::ArsenalModifyWindow);
    SettleWindow(*this);
    Photograph("ArsenalModifyUpgrade");
    finger.Tap("upgradePriceScript");
    SettleWindow(*this);
    Photograph("ArsenalModifyUpgrading");
    finger.Tap("skinsTab");
    SettleWindow(*this);
    Photograph("ArsenalModifySkins");
    // A season's skin leads to the season's store.
    auto& modify =
        dynamic_cast<UIArsenalModifyWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::ArsenalModifyWindow));
    // The first skin that needs the battle pass is enough, and the loop ends there because the tap
    // leads to another window. With no such skin nothing is tapped, and the wait for the season's
    // store below has nothing to bring it about.
    for (UIWeaponSkinView* tile : modify.SkinTiles()) {
        if (tile->Model()->ContentItem.useBattlePass) {
            finger.Tap(tile->Root().Find("purchaseButton"));
            break;
        }
    }
    WaitForWindow(UIWindowId::BattleSeasonStoreWindow);
    SettleWindow(*this);
    Photograph("SeasonStoreFromASkin");
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::ArsenalModifyWindow);

    const auto knife = System<MetaModel>().ArsenalModel.GetWeapon("5d5ec1d50d00ac3a9085582a");
    const auto knifeModel = std::make_shared<UIWeaponModel>(knife, knife->Content());
    // One model serves as both arguments, so the window gets the same weapon twice and not a pair
    // to compare.
    UIStack::Instance().Open<UIArsenalModifyWindow>(knifeModel, knifeModel);
    SettleWindow(*this);
    Photograph("ArsenalModifyKnife");

    const auto rifle = System<MetaModel>().ArsenalModel.GetWeapon("weapon_ranger");
    UIStack::Instance().Open<UIUpgradeWeaponWindow>(std::make_shared<UIWeaponModel>(rifle, rifle->Content()));
    SettleWindow(*this);
    Photograph("UpgradeWeaponWindow");
}

}  // namespace Tavrin::Ostra::Client
