// A player dresses the soldier by touch, with the server's account checked after each step, and fights in it.
#include <gmock/gmock.h>

#include "client/core/persistence/persistence_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/mesh_baker_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_store/customization/ui_customization_edit_window.h"
#include "client/ui_store/customization/ui_customization_window.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::TryFindShown;
using testing::UnorderedElementsAre;

constexpr char Recruit[] = "5cb9cf28180b06286ce9c260";
constexpr char LightHead[] = "5cc1a2244f2a8a3aac80e758";
constexpr char CombatHelmet[] = "5cc059dc93b1f20afc3d3f4b";

class CustomizationJourney : public GameTest {
protected:
    // Copies the server's account afresh into the fixture's snapshot and returns a reference into
    // it. The reference outlives the call, but the next call changes what it shows, so a caller
    // who needs the old state must copy it first.
    const MetaModelResponse::Customization& Wardrobe() {
        stored = server.Stored();
        return stored.model.customization;
    }
    // Reads the server directly and leaves the snapshot alone; an account without a silver entry
    // counts as 0.
    int Silver() const { return server.Stored().model.money.ValueOr(MoneyType::Silver, 0); }
    // Follows each purchase, so that the account is read and the next button tapped only after the
    // spinner has gone.
    void WaitUntilIdle() {
        WaitFor("the window to be idle", [] { return TryFindShown("spinner") == nullptr; });
        StepFor(300ms);
    }
    // Cards share the names of their buttons, so the card is found by its outfit's id first and
    // the button inside it. The customization window must exist by then. An id without a card
    // throws, which fails the test at the tap that asked for it.
    ui::Element& OnCard(const std::string& outfitId, std::string_view button) const {
        const auto& window =
            dynamic_cast<UICustomizationWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::CustomizationWindow));
        for (UICustomizationItemCommonView* card : window.Panels().OutfitPanel().ItemsView().Cards()) {
            if (card->ItemModel.customizationItem->_id == outfitId) return card->Root().Find(button);
        }
        throw std::runtime_error("No card of " + outfitId);
    }
    // Swatches count from 0, so index 1 is the second colour. An index out of range throws, a
    // negative one too, since the cast makes it huge.
    ui::Element& OnSwatch(int index, std::string_view button) const {
        const auto& window = dynamic_cast<UICustomizationEditWindow&>(
            *UISystem::Instance().TryGetInstance(UIWindowId::CustomizationEditWindow));
        return window.Panel().ColorsView().Swatches().at(static_cast<std::size_t>(index))->Root().Find(button);
    }
    // Expects the arsenal window to be on top, where the button is.
    void OpenFromTheArsenal() {
        finger.Tap("customizationButton");
        WaitForWindow(UIWindowId::CustomizationWindow);
        WaitUntilIdle();
    }

    LocalServer::Account stored;
};

TEST_F(CustomizationJourney, APlayerTriesOnBuysAndDressesAnOutfitAndFightsInIt) {
    StartInLobby();
    // The silver pays for everything below: 12000 less 5000 for the outfit leaves 7000, the cap
    // and pack together take 5200 and leave 1800, and the colour takes 800 and leaves 1000. The
    // edit is made in the server's account, and the restart has the game load it.
    server.Edit([](LocalServer::Account& account) { account.model.money[MoneyType::Silver] = 12000; });
    Quit();
    Launch();
    WaitForLobby();
    finger.Tap("arsenalButton");
    WaitForWindow(UIWindowId::ArsenalWindow);

    // Tried on and left: nothing is sent but what is owned, and the helmet stays on.
    OpenFromTheArsenal();
    finger.Tap(OnCard("outfit_urban", "actionButton"));
    EXPECT_THAT(System<MeshBakerSystem>().BakedItems(), testing::Contains(testing::Key("outfit_urban")));
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::ArsenalWindow);
    EXPECT_THAT(Wardrobe().activeitems, UnorderedElementsAre(Recruit, LightHead, CombatHelmet));
    // Reads the snapshot that the line above has just taken, so the two checks must stay in this
    // order.
    EXPECT_THAT(stored.model.customization.availableitems, testing::Not(testing::Contains("outfit_urban")));

    // Bought with silver, and at once the one that is worn and edited.
    OpenFromTheArsenal();
    finger.Tap(OnCard("outfit_nomad", "buyButton"));
    WaitUntilIdle();
    EXPECT_THAT(Wardrobe().availableitems, testing::Contains("outfit_nomad"));
    EXPECT_EQ(Silver(), 7000);

    // In detail: the outfit's own cap and pack, bought and worn, and a colour bought and picked.
    finger.Tap(OnCard("outfit_nomad", "editButton"));
    WaitForWindow(UIWindowId::CustomizationEditWindow);
    WaitUntilIdle();
    finger.Tap(FindShown("equipHelmetView").Find("purchaseButton"));
    WaitUntilIdle();
    finger.Tap(FindShown("equipBackView").Find("purchaseButton"));
    WaitUntilIdle();
    EXPECT_THAT(Wardrobe().availableitems, testing::IsSupersetOf({"helmet_cap", "backpack_medic"}));
    EXPECT_EQ(Silver(), 1800);
    finger.Tap(OnSwatch(1, "purchaseButton"));
    WaitUntilIdle();
    finger.Tap(OnSwatch(1, "actionButton"));
    // Only the purchase costs silver; picking the bought colour leaves the sum as it is.
    EXPECT_EQ(Silver(), 1000);
    const auto& colors = Wardrobe().availableOutfitColors;
    // Colours are owned per outfit, so both the outfit's id and the index have to match.
    EXPECT_TRUE(std::ranges::any_of(
        colors, [](const auto& color) { return color.contentId == "outfit_nomad" && color.colorIndex == 1; }));

    // The match is exact in any order: a leftover recruit outfit or combat helmet fails it as
    // surely as a missing pack. The head was never changed and stays. The same matcher serves the
    // server's account, the client's model and the soldier in battle.
    const auto look = UnorderedElementsAre("outfit_nomad", LightHead, "helmet_cap", "backpack_medic");
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::CustomizationWindow);
    WaitUntilIdle();
    EXPECT_THAT(Wardrobe().activeitems, look);
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::ArsenalWindow);
    WaitUntilIdle();
    const auto& wardrobe = Wardrobe();
    EXPECT_THAT(wardrobe.activeitems, look);
    for (const char* item : {"outfit_nomad", "helmet_cap", "backpack_medic"}) {
        // A missing entry reads as 0, so 1 proves that the colour was stored. It was picked once,
        // for the outfit, and holds for its cap and pack too.
        EXPECT_EQ(wardrobe.colorindices.ValueOr(item, 0), 1) << item;
    }

    // After a restart: the device still holds the outfit's group, and the figure wears the set.
    Quit();
    Launch();
    WaitForLobby();
    // The record is kept under the outfit's id and compared as text, so the order of the items
    // counts.
    EXPECT_EQ(System<PersistenceSystem>().GetData<std::string>("outfit_nomad"),
              R"(["outfit_nomad","helmet_cap","backpack_medic"])");
    const OrderedMap<std::string, int>& figure = System<MeshBakerSystem>().BakedItems();
    EXPECT_EQ(figure.size(), 4);
    // The head is no part of the outfit's group and keeps colour 0, while the other three wear
    // colour 1. The size check above rules out a fifth item.
    for (const auto& [item, color] : figure) EXPECT_EQ(color, item == LightHead ? 0 : 1) << item;
    EXPECT_THAT(System<MetaModel>().CustomizationModel.ActiveItems, look);

    // And so does the soldier in battle.
    finger.Tap("arsenalButton");
    WaitForWindow(UIWindowId::ArsenalWindow);
    finger.Tap("battleButton/button");
    // The battle, its model and the player's own part in it may each still be absent, so they are
    // tested in that order before anything is read through them. The references taken below rely
    // on this wait.
    WaitFor("the battle", [&] {
        const RoomBattle* battle = CurrentBattle(*this);
        return battle && battle->Model && battle->Model->PlayerSelf;
    });
    const PlayerSelfModel& self = *CurrentBattle(*this)->Model->PlayerSelf;
    EXPECT_THAT(self.CustomizationItems, look);
    for (const char* item : {"outfit_nomad", "helmet_cap", "backpack_medic"}) {
        EXPECT_EQ(self.ColorIndices.ValueOr(item, 0), 1) << item;
    }
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
