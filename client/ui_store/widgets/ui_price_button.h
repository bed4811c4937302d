// The button under every price of the lobby. It shows the price in the colour of whether it can be paid; a press that
// can be paid is a purchase for its owner, and one that cannot opens the bank at the missing currency.
#pragma once

#include <optional>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window_id.h"
#include "common/content/content_data_collection.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// Attached to a button; widgets/price_button is a layout for it.
class UIPriceButton final : public ui::View {
public:
    // `bankCallerWindow` is where the bank's back button returns to. A custom label replaces the formatted price.
    void Init(IGameSystemLocator& locator, Prices price, UIWindowId bankCallerWindow,
              std::optional<std::string> customPriceLabel = std::nullopt);
    void Deinit();

    // A running price, written by the owner.
    void SetText(std::string_view text) { label.SetText(text); }
    const std::string& Text() const { return label.GetText(); }
    ui::Button& Button() const { return button; }
    bool IsEnoughMoney() const { return !insufficientMoneyType; }

    // Each press that can be paid.
    const Subject<>& OnPurchaseClickAsObservable() const { return clickedWhenEnough; }
    // Every press, paid or not.
    const Subject<>& OnAnyClickAsObservable() const { return button.Clicked; }

private:
    static ui::Element& MakeShortFace(ui::Button& button);
    void MoneyChangedHandler();
    void ButtonHandler();

    ui::Button& button = GetNode().Require<ui::Button>();
    ui::Text& label = button.Label();
    // A price that can be paid keeps the text colour of its face: the light text on a dark face, the ink on the amber
    // face of a main action, where the light text would not read.
    const Color faceTextColor = label.GetColor();
    // A dark face under the label while the price cannot be paid (widgets/price_short).
    ui::Element& shortFace = MakeShortFace(button);
    UIWindowId bankCallerWindow{};
    IGameSystemLocator* gameSystemLocator = nullptr;
    const MetaModel* metaModel = nullptr;
    std::optional<MoneyType> insufficientMoneyType;
    Prices savedPrice;
    std::optional<std::string> customPriceLabel;
    Subject<> clickedWhenEnough;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
