#include "client/ui_social/guidance/ui_feature_highlighter.h"

#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"

namespace Tavrin::Ostra::Client {

UIFeatureView::UIFeatureView(Client::FeatureType featureType, bool force) : FeatureType(featureType), force(force) {}

void UIFeatureView::Init() {
    for (const ui::Button* activator : activators) {
        if (activator) disposable += activator->Clicked.Subscribe([this] { Clicked.Emit(); });
    }
}

void UIFeatureView::OverrideActivators(std::vector<ui::Button*> buttons) {
    Deinit();
    activators = std::move(buttons);
    Init();
}

void UIFeatureView::ToggleVisibility(bool isVisible) {
    Root().SetAlpha(isVisible ? 1 : 0);
    if (force) Root().SetActive(isVisible);
}

void UIFeatureView::ToggleUsability(bool isUsable) {
    Root().SetBlocksInput(isUsable);
    Root().SetInteractable(isUsable);
}

void UIFeatureView::ToggleLight(bool isLighten) {
    UISystem::ToggleGroup(featureGroup, isLighten);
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
}

void UIFeatureHighlighter::Deinit() {
    disposable.Clear();
    for (UIFeatureView* view : features) view->Deinit();
}

void UIFeatureHighlighter::Refresh() const {
    Expect(featureHighlighterSystem != nullptr, "The features are refreshed before their Init.");
    for (UIFeatureView* view : features) RefreshView(*featureHighlighterSystem, *view);
}

void UIFeatureHighlighter::RefreshView(const FeatureHighlighterSystem& system, UIFeatureView& view) {
    const bool usable = system.CheckUsability(view.FeatureType);
    view.ToggleVisibility(usable || FeatureHighlighterSystem::CheckVisibility(view.FeatureType));
    view.ToggleUsability(usable);
    view.ToggleLight(usable && system.CheckNew(view.FeatureType));
}

}  // namespace Tavrin::Ostra::Client
