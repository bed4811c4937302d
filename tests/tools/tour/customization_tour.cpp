/*
 * Walks through the customization window and its edit window and photographs outfits tried on,
 * edited and previewed. It enters by way of the arsenal, with silver set alike in the server's
 * account and the client's model. Cards are found by outfit id, other controls by name or
 * position, and after each tap the window is left to settle before the next step. The steps build
 * on one another, so their order has to stay.
 */
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "client/ui_store/customization/ui_customization_edit_window.h"
#include "client/ui_store/customization/ui_customization_window.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

namespace {

// The outfit whose card is opened with its edit button; the nomad's is opened with the preview
// button.
constexpr char Recruit[] = "5cb9cf28180b06286ce9c260";

void SettleWindow(Tour& tour) {
    tour.WaitFor("the window to be idle", [] { return Testing::TryFindShown("spinner") == nullptr; });
    tour.StepFor(400ms);
}

// Every card names its buttons alike, so the card is found by its outfit first and the button
// under that card's root. The customization window must already be made, and an outfit without a
// card throws.
ui::Element& CardButton(const std::string& outfitId, std::string_view button) {
    const auto& window =
        dynamic_cast<UICustomizationWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::CustomizationWindow));
    for (UICustomizationItemCommonView* card : window.Panels().OutfitPanel().ItemsView().Cards()) {
        if (card->ItemModel.customizationItem->_id == outfitId) return card->Root().Find(button);
    }
    throw std::runtime_error("No card of " + outfitId);
}

}  // namespace

TEST_P(Tour, Customization) {
    StartInLobby();
    server.Edit([](LocalServer::Account& account) { account.model.money[MoneyType::Silver] = 9000; });
    System<MetaModel>().Money.Set(MoneyType::Silver, 9000);
    UIStack::Instance().Open<UIArsenalWindow>();
    WaitForWindow(UIWindowId::ArsenalWindow);
    SettleWindow(*this);
    finger.Tap("customizationButton");
    WaitForWindow(UIWindowId::CustomizationWindow);
    SettleWindow(*this);
    Photograph("CustomizationWindow");

    finger.Tap(CardButton("outfit_urban", "actionButton"));
    SettleWindow(*this);
    Photograph("CustomizationTryOn");

    finger.Tap(*Testing::FindShown("categorySwitcher").Children().at(0));
    SettleWindow(*this);
    Photograph("CustomizationSkins");

    // Back to the outfits after the skins, since CardButton looks only in the outfit panel.
    finger.Tap(*Testing::FindShown("categorySwitcher").Children().at(1));
    SettleWindow(*this);
    finger.Tap(CardButton(Recruit, "editButton"));
    WaitForWindow(UIWindowId::CustomizationEditWindow);
    SettleWindow(*this);
    Photograph("CustomizationEditWindow");

    // The search starts at the helmet's own view, because actionButton is a name that other views
    // and cards use too.
    finger.Tap(Testing::FindShown("dropHelmetView").Find("actionButton"));
    SettleWindow(*this);
    Photograph("CustomizationEditNoHelmet");

    // The edit window is left first, as the next outfit is chosen from a card in the window behind
    // it.
    finger.Back();
    WaitForWindow(UIWindowId::CustomizationWindow);
    SettleWindow(*this);
    finger.Tap(CardButton("outfit_nomad", "previewButton"));
    WaitForWindow(UIWindowId::CustomizationEditWindow);
    SettleWindow(*this);
    Photograph("CustomizationEditPreview");
    finger.Tap(Testing::FindShown("equipHelmetView").Find("actionButton"));
    SettleWindow(*this);
    // The cap and the pack take the outfit's colour, on the figure and on their cards alike.
    finger.Tap(*Testing::FindShown("viewAnchor").Children().at(1));
    SettleWindow(*this);
    Photograph("CustomizationEditPreviewColour");
}

}  // namespace Tavrin::Ostra::Client
