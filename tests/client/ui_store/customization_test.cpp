/*
 * Checks the customization screens at two levels. The stash tests feed ids and colour indices
 * straight into a stash and read back what it would send. The lobby tests run the client against a
 * local server, drive it with a simulated finger and compare three places: the windows, the
 * client's model and the account the server stored. Choices made in a window stay in its stash
 * until the back button is tapped, so those tests open, tap, leave, and only then expect the
 * server to hold the new look.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "client/core/persistence/persistence_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/model/meta_model_updater.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/customization/ui_customization_edit_window.h"
#include "client/ui_store/customization/ui_customization_window.h"
#include "tests/support/game_test.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {
namespace {

using testing::ElementsAre;
using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;
using testing::UnorderedElementsAre;

// These three ids are the look the lobby tests start from; none of them sets it up, so a change to
// the starting account breaks their expectations.
constexpr char Recruit[] = "5cb9cf28180b06286ce9c260";
constexpr char LightHead[] = "5cc1a2244f2a8a3aac80e758";
constexpr char CombatHelmet[] = "5cc059dc93b1f20afc3d3f4b";

struct Stash : testing::Test {
    // Declared before the stash so that the content exists when the stash is built and is
    // destroyed after it.
    ScopedContent content;
    UICustomizationStash stash;
    int changes = 0;
    // Comes last because members are destroyed in reverse order: the subscription, whose callback
    // writes to this fixture, ends before the counter and the stash go.
    Subscription counting = stash.StashChanged.Subscribe([this] { ++changes; });
};

TEST_F(Stash, AnotherOutfitTakesOffWhatHangsOnTheOldOneAndTheSameOutfitChangesNothing) {
    stash.Refresh({Recruit, LightHead, CombatHelmet, "backpack_patrol"}, {});
    // Zeroed after loading, so that whatever Refresh announced is not counted.
    changes = 0;
    stash.UpdateItem(Recruit);
    EXPECT_EQ(changes, 0);
    // The helmet and backpack go, the hair appears and the outfit is replaced, all under one
    // announcement. The flushed list is compared in order: the head that stayed comes first, and
    // the new outfit follows it.
    stash.UpdateItem("outfit_nomad");
    EXPECT_EQ(changes, 1);
    // Without its helmet the head shows its first hair.
    EXPECT_THAT(stash.FlushItems(), ElementsAre(LightHead, "outfit_nomad", "hair_crop"));
    // The helmets on offer depend on the outfit worn, so the list has already switched to the
    // Nomad's.
    EXPECT_THAT(stash.GetAvailableItemId(CustomizationType::Helmet), ElementsAre("helmet_cap"));
    EXPECT_EQ(stash.GetActiveItemId(CustomizationType::Backpack), std::nullopt);
}

TEST_F(Stash, TheHairFollowsTheHeadAndHidesUnderAHelmet) {
    stash.Refresh({Recruit, LightHead, CombatHelmet}, {});
    stash.RemoveItem(CustomizationType::Helmet);
    // No hair was passed to Refresh; the stash picks it from the head once the helmet is gone.
    // That is why changing to head_dark below also swaps hair_crop for hair_mohawk.
    EXPECT_EQ(stash.GetActiveItemId(CustomizationType::Hair), "hair_crop");
    stash.UpdateItem("head_dark");
    EXPECT_THAT(stash.FlushItems(), ElementsAre(Recruit, "head_dark", "hair_mohawk"));
    stash.UpdateItem(CombatHelmet);
    EXPECT_THAT(stash.FlushItems(), ElementsAre(Recruit, "head_dark", CombatHelmet));
}

TEST_F(Stash, APreviewedColourGivesBackTheChoiceItCoveredAndOnlyThat) {
    stash.Refresh({Recruit, LightHead, CombatHelmet}, {{Recruit, 1}});
    // Two previews in a row cover the same real choice. Recruit goes from 1 to 2 to 0, and
    // clearing must return 1, not the earlier preview 2. The helmet had no index before its
    // preview, so clearing removes its entry altogether, while the head's 0 was set for real and
    // stays.
    stash.UpdateColorIndex(Recruit, 2, true);
    stash.UpdateColorIndex(Recruit, 0, true);
    stash.UpdateColorIndex(CombatHelmet, 2, true);
    stash.UpdateColorIndex(LightHead, 0, false);
    // Previews are part of what is flushed until they are cleared, so a caller that wants real
    // choices only has to call ClearColorFakes first.
    EXPECT_EQ(stash.FlushColorIndices().at(Recruit), 0);
    stash.ClearColorFakes();
    EXPECT_EQ(stash.FlushColorIndices(), (OrderedMap<std::string, int>{{Recruit, 1}, {LightHead, 0}}));

    // An outfit and what hangs on it are dyed in one change, and given back together.
    changes = 0;
    stash.UpdateColorIndices({Recruit, CombatHelmet}, 2, true);
    EXPECT_EQ(changes, 1);
    stash.ClearColorFakes();
    EXPECT_EQ(stash.FlushColorIndices(), (OrderedMap<std::string, int>{{Recruit, 1}, {LightHead, 0}}));

    // A real choice after a preview is kept.
    stash.UpdateColorIndex(Recruit, 2, true);
    // The index is the same as the previewed one, so the value does not move, but the call must
    // still drop the remembered 1. Otherwise the clearing below would bring 1 back.
    stash.UpdateColorIndex(Recruit, 2, false);
    stash.ClearColorFakes();
    EXPECT_EQ(stash.FlushColorIndices().at(Recruit), 2);
}

struct Customization : GameTest {
    Customization() { StartInLobby(); }

    MetaModel& User() const { return System<MetaModel>(); }
    // Returns a copy of the stored account, so a result kept in a variable goes stale; tests read
    // it again after each step that may change it.
    LocalServer::Account Account() const { return server.Stored(); }
    std::vector<std::string> StoredLook() const { return Account().model.customization.activeitems; }
    UICustomizationWindow& Window() const {
        return dynamic_cast<UICustomizationWindow&>(
            *UISystem::Instance().TryGetInstance(UIWindowId::CustomizationWindow));
    }
    UICustomizationEditWindow& EditWindow() const {
        return dynamic_cast<UICustomizationEditWindow&>(
            *UISystem::Instance().TryGetInstance(UIWindowId::CustomizationEditWindow));
    }
    // Joins the running client's persistence and model with a stash chosen by the caller, so a
    // test can try on a head without opening a window.
    UICustomizationStorage Storage(const UICustomizationStash& wearer) const {
        return UICustomizationStorage(System<PersistenceSystem>(), User(), wearer);
    }
    // Taps that lead to a server exchange are followed by this wait before the account or the
    // window is read.
    void WaitUntilIdle() {
        WaitFor("the window to be idle", [] { return TryFindShown("spinner") == nullptr; });
        StepFor(200ms);
    }
    // From the arsenal, to which back returns.
    void OpenCustomization() {
        UIStack::Instance().Open<UIArsenalWindow>();
        WaitForWindow(UIWindowId::ArsenalWindow);
        finger.Tap("customizationButton");
        WaitForWindow(UIWindowId::CustomizationWindow);
        WaitUntilIdle();
    }
    void Edit(const std::string& outfitId) {
        TapCardButton(outfitId, "editButton");
        WaitForWindow(UIWindowId::CustomizationEditWindow);
        WaitUntilIdle();
    }
    // Matches the colour index held by the swatch's model, not its place in the list. The button
    // name decides what the tap means: "actionButton" previews the colour, "purchaseButton" buys
    // it. A missing index throws, so a test cannot pass on a tap that never happened.
    void TapSwatch(int index, std::string_view button) {
        for (UICustomizationColorView* swatch : EditWindow().Panel().ColorsView().Swatches()) {
            if (swatch->Model()->Index() == index) return finger.Tap(swatch->Root().Find(button));
        }
        throw std::runtime_error("No swatch " + std::to_string(index));
    }
    // The enum value is used as the child's position, so the order of the tabs on screen and in
    // UICustomizationTab must agree.
    void TapTab(UICustomizationTab tab) {
        finger.Tap(*FindShown("categorySwitcher").Children().at(static_cast<std::size_t>(tab)));
    }
    // Searches the outfit panel anew on each call and throws if the id has no card.
    UICustomizationItemCommonView& Card(const std::string& outfitId) const {
        for (UICustomizationItemCommonView* card : Window().Panels().OutfitPanel().ItemsView().Cards()) {
            if (card->ItemModel.customizationItem->_id == outfitId) return *card;
        }
        throw std::runtime_error("No card of " + outfitId);
    }
    void TapOutfit(const std::string& outfitId) { finger.Tap(Card(outfitId).Root().Find("actionButton")); }
    void TapCardButton(const std::string& outfitId, std::string_view button) {
        finger.Tap(Card(outfitId).Root().Find(button));
    }
    // Works from the edit window, which returns to the customization window, and from that one,
    // which returns to the arsenal. The stored look can change on either way out.
    void Leave() {
        finger.Tap("backButton");
        WaitUntilIdle();
    }
    // Sets the amount rather than adding to it, on both sides: the client's count decides where
    // the buy button leads, and the server's decides whether a purchase succeeds.
    void GiveSilver(int amount) {
        server.Edit([amount](LocalServer::Account& account) { account.model.money[MoneyType::Silver] = amount; });
        User().Money.Set(MoneyType::Silver, amount);
    }
};

TEST_F(Customization, OpensOnTheOutfitsWithTheWornOneActiveAndTheEmotesBlocked) {
    OpenCustomization();
    EXPECT_EQ(Window().ShownTab(), UICustomizationTab::Outfit);
    EXPECT_EQ(ShownText("outfitText"), "Recruit");
    ui::Element& worn = Card(Recruit).Root();
    for (const char* mark : {"activePicture", "selectPicture", "editButton"}) EXPECT_TRUE(worn.Find(mark).IsShown());
    EXPECT_EQ(worn.Find<ui::Text>("stateText").GetText(), "Worn");
    EXPECT_FALSE(worn.Find("buyButton").IsShown());
    // Silver that does not reach the price: the price is drawn in the refusal colour.
    ui::Element& nomad = Card("outfit_nomad").Root();
    EXPECT_TRUE(nomad.Find("buyButton").IsShown());
    EXPECT_FALSE(nomad.Find("editButton").IsShown());
    EXPECT_EQ(nomad.Find("priceText").GetColor(), UISystem::InsufficientTextColor);
    TapTab(UICustomizationTab::Emotions);
    EXPECT_EQ(Window().ShownTab(), UICustomizationTab::Outfit);
    TapTab(UICustomizationTab::Skins);
    EXPECT_EQ(Window().ShownTab(), UICustomizationTab::Skins);
    const auto& heads = Window().Panels().SkinsPanel().SkinsView().Cards();
    // An assertion rather than an expectation, because front() below must not run on an empty
    // list.
    ASSERT_EQ(heads.size(), 3);
    // The heads fill the grid from its first cell; the stub comes after them.
    const auto& cells = heads.front()->Root().Parent()->Children();
    EXPECT_EQ(cells.front(), &heads.front()->Root());
    EXPECT_EQ(cells.back()->Id(), "stubRect");
}

TEST_F(Customization, AnOutfitTriedOnIsNeverSentAndANewDeviceKeepsTheWornHelmet) {
    const auto before = StoredLook();
    OpenCustomization();
    TapOutfit("outfit_nomad");
    EXPECT_EQ(ShownText("outfitText"), "Nomad");
    // Only the title follows the outfit tried on; the active mark stays with the owned outfit.
    EXPECT_TRUE(Card(Recruit).Root().Find("activePicture").IsShown());
    // The preview is the stash's alone.
    EXPECT_EQ(User().CustomizationModel.ActiveItems, before);
    Leave();
    EXPECT_EQ(TopWindow(), UIWindowId::ArsenalWindow);
    // Trying on the Nomad takes the combat helmet off in the stash, yet the stored look still has
    // it after leaving.
    EXPECT_THAT(StoredLook(), UnorderedElementsAre(Recruit, LightHead, CombatHelmet));
}

TEST_F(Customization, AHeadPickedAfterAnOutfitTapIsTheOneSent) {
    OpenCustomization();
    TapOutfit("outfit_nomad");
    TapOutfit(Recruit);
    TapTab(UICustomizationTab::Skins);
    for (UICustomizationSkinView* card : Window().Panels().SkinsPanel().SkinsView().Cards()) {
        if (card->ItemModel.customizationItem->_id == "head_dark") finger.Tap(card->Root().Find("actionButton"));
    }
    // The pick is still in the stash alone here. After Leave, both the server and the client's
    // model must hold it.
    EXPECT_THAT(User().CustomizationModel.ActiveItems, testing::Contains(LightHead));
    Leave();
    EXPECT_THAT(StoredLook(), UnorderedElementsAre(Recruit, "head_dark", CombatHelmet));
    EXPECT_THAT(User().CustomizationModel.ActiveItems, UnorderedElementsAre(Recruit, "head_dark", CombatHelmet));
}

TEST_F(Customization, ARefusedColourIsNoChoiceAndTheHelmetTakenOffIsStillSentAndStored) {
    // The client still counts the silver that the server has taken away.
    server.Edit([](LocalServer::Account& account) { account.model.money[MoneyType::Silver] = 100; });
    OpenCustomization();
    Edit(Recruit);
    // Taking the helmet off uncovers the head's hair, which is why hair_crop is in the stored look
    // below.
    finger.Tap(FindShown("dropHelmetView").Find("actionButton"));
    EXPECT_EQ(EditWindow().Panel().ColorsView().Swatches().size(), 3);
    TapSwatch(1, "purchaseButton");
    WaitUntilIdle();
    Leave();
    EXPECT_EQ(TopWindow(), UIWindowId::CustomizationWindow);
    const auto stored = Account().model.customization;
    EXPECT_THAT(stored.activeitems, UnorderedElementsAre(Recruit, LightHead, "hair_crop"));
    // A missing entry reads as 0, so the check holds whether the refused colour left no entry or
    // index 0.
    EXPECT_EQ(stored.colorindices.ValueOr(Recruit, 0), 0);
    // The group is kept on the device under the outfit's id as a JSON array. With the helmet off
    // only the outfit remains; neither the head nor the hair is written.
    EXPECT_EQ(System<PersistenceSystem>().GetData<std::string>(Recruit), R"(["5cb9cf28180b06286ce9c260"])");
}

TEST_F(Customization, ABoughtColourIsWornWithItsHelmetAndAPreviewOverItIsGivenBack) {
    OpenCustomization();
    Edit(Recruit);
    // The helmet's slot shows it in the colour that the figure wears it in.
    const auto helmetPicture = [] { return FindShown("equipHelmetView").Find<ui::Image>("iconPicture").Sprite(); };
    EXPECT_EQ(helmetPicture(), "pictures/helmets/combat");
    TapSwatch(1, "purchaseButton");
    WaitUntilIdle();
    EXPECT_EQ(helmetPicture(), "pictures/helmets/combat_1");
    Leave();
    auto stored = Account().model.customization;
    EXPECT_EQ(stored.colorindices.ValueOr(Recruit, 0), 1);
    // The swatch was bought for the outfit, but the helmet hanging on it must take the same index.
    EXPECT_EQ(stored.colorindices.ValueOr(CombatHelmet, 0), 1);
    EXPECT_EQ(Account().model.money[MoneyType::Silver], 700);

    // Not bought: a preview, dropped on leaving, and the bought colour comes back.
    Edit(Recruit);
    TapSwatch(2, "actionButton");
    EXPECT_EQ(helmetPicture(), "pictures/helmets/combat_2");
    EXPECT_EQ(EditWindow().Panel().ColorsView().Swatches().at(2)->Root().Find("selectionPicture").IsShown(), true);
    Leave();
    stored = Account().model.customization;
    EXPECT_EQ(stored.colorindices.ValueOr(Recruit, 0), 1);
    EXPECT_EQ(User().CustomizationModel.ItemColorIndices.ValueOr(Recruit, 0), 1);
}

TEST_F(Customization, TheBuyButtonLeadsToTheSeasonStoreOrToTheBankAtTheMissingCurrency) {
    OpenCustomization();
    // The last outfit is below the fold.
    finger.Drag("itemViewAnchor", {0, 600});
    StepFor(1s);
    TapCardButton("outfit_shadow", "buyButton");
    WaitForWindow(UIWindowId::BattleSeasonStoreWindow);
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::CustomizationWindow);
    WaitUntilIdle();

    // The silver is still short of the price, so the button opens the bank at silver instead of
    // buying.
    TapCardButton("outfit_nomad", "buyButton");
    WaitForWindow(UIWindowId::BankWindow);
    EXPECT_EQ(dynamic_cast<UIBankWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::BankWindow)).ShownCategory(),
              StoreItemCategory::Silver);
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::CustomizationWindow);

    // Enough silver: bought, dressed, and the active one.
    GiveSilver(6000);
    WaitUntilIdle();
    TapCardButton("outfit_nomad", "buyButton");
    WaitUntilIdle();
    EXPECT_THAT(Account().model.customization.availableitems, testing::Contains("outfit_nomad"));
    // No tap on the card came before this: the purchase itself dresses the figure.
    EXPECT_TRUE(Card("outfit_nomad").Root().Find("activePicture").IsShown());
    EXPECT_EQ(Window().LastActiveContumeId(), "outfit_nomad");
    // The state lines follow: the outfit the figure leaves in is worn, the one it wore before is owned.
    EXPECT_EQ(Card("outfit_nomad").Root().Find<ui::Text>("stateText").GetText(), "Worn");
    EXPECT_EQ(Card(Recruit).Root().Find<ui::Text>("stateText").GetText(), "Owned");
}

TEST_F(Customization, AStoredGroupIsReadSafelyAndNeverHoldsTheHead) {
    UICustomizationStash wearer;
    wearer.Refresh({Recruit, "head_dark"}, {});
    const UICustomizationStorage storage = Storage(wearer);
    auto& device = System<PersistenceSystem>();
    // Five kinds of unusable value: broken JSON, an object instead of an array, an empty array, an
    // unknown id, and numbers instead of ids. In each case the helmet comes from the user's look
    // and head_dark from the wearer, replacing the user's own head.
    for (const std::string stored : {"not json", "{\"a\":1}", "[]", "[\"gone\"]", "[1,2]"}) {
        device.SetData<std::string>(Recruit, stored);
        // As if never stored: what the user wears, with the head being tried on.
        EXPECT_THAT(storage.GetGroupForCostume(Recruit), UnorderedElementsAre(Recruit, "head_dark", CombatHelmet))
            << stored;
    }
    const std::vector<std::string> group{"outfit_nomad", LightHead, "helmet_cap"};
    // The head is left out of what is written and added from the wearer on reading, so one head
    // serves all stored groups. The caller's vector must stay untouched, which the check after the
    // next one proves.
    storage.SetGroupForCostume("outfit_nomad", group);
    EXPECT_EQ(device.GetData<std::string>("outfit_nomad"), R"(["outfit_nomad","helmet_cap"])");
    EXPECT_THAT(group, ElementsAre("outfit_nomad", LightHead, "helmet_cap"));
    EXPECT_THAT(storage.GetGroupForCostume("outfit_nomad"), ElementsAre("outfit_nomad", "helmet_cap", "head_dark"));
    // Never dressed, and not worn: the outfit alone, with the head and its hair.
    EXPECT_THAT(storage.GetGroupForCostume("outfit_urban"), ElementsAre("outfit_urban", "head_dark", "hair_mohawk"));
}

TEST_F(Customization, OneReplyChangesTheModelWholeAndTellsOnce) {
    const CustomizationModel& model = User().CustomizationModel;
    std::vector<std::tuple<std::size_t, std::size_t, std::size_t, std::size_t>> told;
    // Records the four sizes at the moment of the call. Were the parts set and announced one by
    // one, there would be several entries, the early ones with old sizes; one entry of 1, 2, 3, 2
    // shows that everything was in place first.
    const Subscription watching = model.StateChanged.Subscribe([&] {
        told.emplace_back(model.ActiveItems.size(), model.AvailableItems.size(), model.ItemColorIndices.size(),
                          model.AvailableOutfitColors.size());
    });
    MetaUniversalResponse reply;
    reply.code = MetaResponseBase::SuccessCode;
    reply.update.customizationActiveItems = std::vector<std::string>{Recruit};
    reply.update.customizationAvailableItems = std::vector<std::string>{Recruit, LightHead};
    reply.update.colorindices = OrderedMap<std::string, int>{{Recruit, 1}, {LightHead, 0}, {CombatHelmet, 2}};
    reply.update.availableOutfitColors = std::vector<MetaModelResponse::OutfitColor>{{Recruit, 0}, {Recruit, 1}};
    System<MetaModelUpdater>().UpdateModel(reply);
    EXPECT_THAT(told, ElementsAre(std::tuple(1, 2, 3, 2)));
    // A reply without any of them tells nothing.
    System<MetaModelUpdater>().UpdateModel(MetaUniversalResponse{});
    EXPECT_EQ(told.size(), 1);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
