// Small behaviours that a view attaches to one element of its layout.
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

struct StoreItemContentDataDocument;

// Attached to a text: while enabled, dots grow after whatever it said when it was enabled.
class UITextThrobber final : public ui::View {
public:
    void Init(Duration updatePeriod = 250ms);
    void Deinit() { ticking.Dispose(); }

    std::vector<std::string> patterns{"{0}", "{0}.", "{0}..", "{0}..."};

private:
    void OnEnabled() override { Init(); }
    void OnDisabled() override { Deinit(); }

    ui::Text& targetText = GetNode().Require<ui::Text>();
    Subscription ticking;
};

// A price with the icons of the currencies that it can be paid in; the owner writes the text.
class UIShowcaseView final : public ui::View {
public:
    void Init(const StoreItemContentDataDocument* storeItem);

    ui::Text& priceText = Find<ui::Text>("priceText");

private:
    ui::Element& iconGold = Find("iconGold");
    ui::Element& iconSilver = Find("iconSilver");
};

// Attached to a button that has one background for each state.
class ButtonEnabledSwitcher final : public ui::View {
public:
    void Enable(bool on);

    float enabledTextAlpha = 1;
    float disabledTextAlpha = 0.5F;

private:
    ui::Element& enabledBackground = Find("enabledBackground");
    ui::Element& disabledBackground = Find("disabledBackground");
    ui::Text& text = Find<ui::Text>("text");
};

// Blinks its element.
class ToggleOnAndOff final : public ui::View {
public:
    explicit ToggleOnAndOff(float frequency = 1);
};

// Attached to a scroll view, which then springs only while its content is larger than it is.
class ScrollRectMovementTypeChanger final : public ui::View {
    void OnEnabled() override;
};

}  // namespace Tavrin::Ostra::Client
