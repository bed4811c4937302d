// The one shape of a thing on sale in the lobby: picture on top, name, a line on its state, the price button below.
#pragma once

#include <string>
#include <string_view>

#include "client/ui_store/widgets/ui_price_button.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// Attached to a copy of widgets/store_card. The price button is the card's one action.
class UIStoreCard : public ui::View {
public:
    void SetPicture(const std::string& pictureResourceId);
    void SetName(std::string_view text) { name.SetText(text); }
    // Hidden when empty.
    void SetAmount(std::string_view text);
    // Owned, equipped, time left and the like; hidden when empty.
    void SetStateLine(std::string_view text);
    // The price before a discount, struck through; hidden when empty.
    void SetOldPrice(std::string_view text);
    void SetSelected(bool selected) { selectedFrame.SetActive(selected); }
    // Dimmed, with the padlock and the level (counted from 0) at which it opens.
    void SetLocked(bool locked, int levelIndex = 0);
    // The glow behind the picture.
    void SetLight(bool lit) { lightImage.SetActive(lit); }

    UIPriceButton& PriceButton() const { return priceButton; }
    // The price button's own button, for cards whose price is a plain label.
    ui::Button& ActionButton() const { return priceButton.Button(); }
    ui::Button& InfoButton() const { return infoButton; }

private:
    ui::Image& picture = Find<ui::Image>("picture");
    ui::Text& name = Find<ui::Text>("name");
    ui::Text& amountText = Find<ui::Text>("amountText");
    ui::Text& stateLine = Find<ui::Text>("stateLine");
    ui::Element& oldPriceLine = Find("oldPriceLine");
    ui::Text& oldPrice = Find<ui::Text>("oldPriceLine/oldPrice");
    ui::Element& stateRow = Find("stateRow");
    ui::Element& lightImage = Find("lightImage");
    ui::Element& selectedFrame = Find("selectedFrame");
    ui::Element& lockedShade = Find("lockedShade");
    ui::Text& lockedText = Find<ui::Text>("lockedText");
    ui::Button& infoButton = Find<ui::Button>("infoButton");
    UIPriceButton& priceButton = Attach<UIPriceButton>("priceButton");
};

}  // namespace Tavrin::Ostra::Client
