// Lobby features open as the player levels up. These show each one hidden, locked, new or ordinary.
#pragma once

#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_widget.h"
#include "common/content/content_enums.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// Attached to the element around one feature's controls, which has a "featureGroup": the mark of a new feature.
// Every button inside counts as a tap on the feature.
class UIFeatureView final : public UIWidget<> {
public:
    // A forced view gives up its room when it hides.
    explicit UIFeatureView(Client::FeatureType featureType, bool force = true);

    void Init();
    void OverrideActivators(std::vector<ui::Button*> buttons);

    void ToggleVisibility(bool isVisible);
    void ToggleUsability(bool isUsable);
    // Also takes off the mark of where a go button led.
    void ToggleLight(bool isLighten);
    // Where a go button led: the feature's "pointedGroup" where it has one (a feature whose new mark is only a badge),
    // its new mark otherwise.
    void TogglePointed(bool isPointed);
    // Shown but not usable.
    bool IsLocked() const;

    const Client::FeatureType FeatureType;
    Subject<> Clicked;

private:
    void ShowBadges(ui::Element& element, bool shown);

    bool force;
    ui::Element& featureGroup = Find("featureGroup");
    ui::Element* pointedGroup = Root().TryFind("pointedGroup");
    std::vector<ui::Button*> activators = GetNode().GetAllInChildren<ui::Button>();
};

class UIFeatureHighlighter {
public:
    explicit UIFeatureHighlighter(std::vector<UIFeatureView*> features) : features(std::move(features)) {}

    // From then on, a tap on a feature makes it no longer new.
    void Init(IGameSystemLocator& locator);
    void Deinit();
    void Refresh();
    static void RefreshView(const FeatureHighlighterSystem& system, UIFeatureView& view);
    // A touch passes through a locked feature's controls; one that lands there is told when the feature opens.
    static bool TellWhenLockedOpens(const std::vector<UIFeatureView*>& views, Vec2 screenPoint);
    const std::vector<UIFeatureView*>& Features() const { return features; }

private:
    // For a while the feature that a go button led to is the one marked, so that the eye finds it among the new ones.
    void ShowPointed();

    std::vector<UIFeatureView*> features;
    FeatureHighlighterSystem* featureHighlighterSystem = nullptr;
    DisposableGroup disposable;
    DisposableGroup pointing;
};

}  // namespace Tavrin::Ostra::Client
