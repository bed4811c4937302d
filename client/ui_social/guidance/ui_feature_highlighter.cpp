/*
 * Decides how each lobby feature looks: hidden, locked, usable, lit as new or pointed at. The
 * highlighter asks the feature system for the state and applies it to its views, and a press on a
 * view puts out its light both there and on screen. Pointing at one feature overrides the lights
 * of all for a few seconds, after which every view is refreshed to its normal state. Init must
 * come before Refresh, which relies on the system it stores.
 */
#include "client/ui_social/guidance/ui_feature_highlighter.h"

#include <algorithm>

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "engine/data/text.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr Duration PointingTime = 4s;

}  // namespace

UIFeatureView::UIFeatureView(Client::FeatureType featureType, bool force) : FeatureType(featureType), force(force) {}

void UIFeatureView::Init() {
    for (const ui::Button* activator : activators) {
        // Entries of activators may be null and are skipped.
        if (activator) disposable += activator->Clicked.Subscribe([this] { Clicked.Emit(); });
    }
}

// The old subscriptions are dropped before the list is replaced, so the former buttons no longer
// report presses for this feature.
void UIFeatureView::OverrideActivators(std::vector<ui::Button*> buttons) {
    Deinit();
    activators = std::move(buttons);
    Init();
}

void UIFeatureView::ToggleVisibility(bool isVisible) {
    Root().SetAlpha(isVisible ? 1 : 0);
    // Alpha alone hides the view but leaves the element active; with force it is deactivated too.
    if (force) Root().SetActive(isVisible);
}

void UIFeatureView::ToggleUsability(bool isUsable) {
    Root().SetBlocksInput(isUsable);
    Root().SetInteractable(isUsable);
    // A badge asks to be pressed, which a locked feature cannot be. Its alpha, so that the widget that owns the badge
    // may go on switching it.
    ShowBadges(Root(), isUsable);
}

bool UIFeatureView::IsLocked() const {
    // Locked means visible but not taking input. A hidden feature has alpha 0 and so does not
    // count as locked.
    return Root().IsActive() && Root().Alpha() > 0 && !Root().BlocksInput();
}

// Walks the whole subtree, the given element included, so badges at any depth are found.
void UIFeatureView::ShowBadges(ui::Element& element, bool shown) {
    if (element.Id() == "notificationImage") element.SetAlpha(shown ? 1 : 0);
    for (ui::Element* child : element.Children()) ShowBadges(*child, shown);
}

void UIFeatureView::ToggleLight(bool isLighten) {
    UISystem::ToggleGroup(featureGroup, isLighten);
    // Puts out the pointed look whichever way the light goes, so any refresh of a view also ends
    // its pointing.
    if (pointedGroup) UISystem::ToggleGroup(*pointedGroup, false);
}

void UIFeatureView::TogglePointed(bool isPointed) {
    // A view without a pointed group of its own uses its ordinary light instead.
    UISystem::ToggleGroup(pointedGroup ? *pointedGroup : featureGroup, isPointed);
}

void UIFeatureHighlighter::Init(IGameSystemLocator& locator) {
    featureHighlighterSystem = &locator.GetSystem<FeatureHighlighterSystem>();
    for (UIFeatureView* view : features) {
        disposable += view->Clicked.Subscribe([this, view] {
            featureHighlighterSystem->ToggleFeatureLight(view->FeatureType, false);
            view->ToggleLight(false);
        });
        view->Init();
    }
    disposable += featureHighlighterSystem->Pointed.Subscribe([this] { ShowPointed(); });
}

void UIFeatureHighlighter::Deinit() {
    disposable.Clear();
    // Stops the running timer, whose handler would otherwise still refresh the views.
    pointing.Clear();
    for (UIFeatureView* view : features) view->Deinit();
}

void UIFeatureHighlighter::Refresh() {
    Expect(featureHighlighterSystem != nullptr, "The features are refreshed before their Init.");
    for (UIFeatureView* view : features) RefreshView(*featureHighlighterSystem, *view);
    // Has to follow the loop, because RefreshView calls ToggleLight, which would put out the
    // pointed look again.
    ShowPointed();
}

void UIFeatureHighlighter::ShowPointed() {
    const std::optional<Client::FeatureType> pointed = featureHighlighterSystem->TakePointed();
    if (!pointed) return;
    const auto view = std::ranges::find(features, *pointed, &UIFeatureView::FeatureType);
    if (view == features.end()) return;
    // Drops the timer of an earlier pointing. If one feature is pointed at and another 3 seconds
    // later, the first timer would otherwise end the second pointing after 1 second instead of 4.
    pointing.Clear();
    for (UIFeatureView* other : features) other->ToggleLight(false);
    (*view)->TogglePointed(true);
    pointing += Timer(PointingTime).Subscribe([this] {
        for (UIFeatureView* each : features) RefreshView(*featureHighlighterSystem, *each);
    });
}

void UIFeatureHighlighter::RefreshView(const FeatureHighlighterSystem& system, UIFeatureView& view) {
    const bool usable = system.CheckUsability(view.FeatureType);
    // A usable feature always shows. One that is visible but not usable shows as locked, and one
    // that is neither is hidden.
    view.ToggleVisibility(usable || FeatureHighlighterSystem::CheckVisibility(view.FeatureType));
    view.ToggleUsability(usable);
    // Being new does not light a feature that cannot be used yet.
    view.ToggleLight(usable && system.CheckNew(view.FeatureType));
}

bool UIFeatureHighlighter::TellWhenLockedOpens(const std::vector<UIFeatureView*>& views, Vec2 screenPoint) {
    for (UIFeatureView* view : views) {
        // A locked view does not block input, so the press is matched by its screen rectangle
        // rather than by a click event.
        if (!view->IsLocked() || !view->Root().IsShown() || !view->Root().ScreenRect().Contains(screenPoint)) continue;
        const std::optional<int> level = FeatureHighlighterSystem::UnlockLevel(view->FeatureType);
        // The first locked view under the point decides; without an unlock level nothing is told
        // and later views are not tried.
        if (!level) return false;
        // The level is counted from zero and shown from one: a stored 4 reads as 5.
        UISystem::Instance().ShowNotification(Format(Localize("ui_feature_opens_at_level"), *level + 1),
                                              NoticeKind::Plain);
        return true;
    }
    return false;
}

}  // namespace Tavrin::Ostra::Client
