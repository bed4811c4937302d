/*
 * Passes window openings on to UISystem and keeps the model of each, so that BackTo can open a
 * window again with the very same model.
 */
#include "client/core/ui_framework/ui_stack.h"

#include "client/core/ui_framework/ui_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(UIStack);

void UIStack::Deinit() {
    ClearInstance();
    contexts.clear();
}

IGameSystemLocator& UIStack::Locator() const {
    Expect(locator != nullptr, "UIStack opens windows only while it is active.");
    return *locator;
}

void UIStack::OpenWindow(UIWindowId windowId, std::shared_ptr<UIWindowModelBase> pushedModel) {
    // A later opening of the same window replaces its model, so BackTo knows only the latest.
    contexts[windowId] = pushedModel;
    UISystem::Instance().OpenWindow(windowId, std::move(pushedModel));
}

bool UIStack::BackTo(UIWindowId windowId) {
    const auto found = contexts.find(windowId);
    if (found == contexts.end()) return false;
    UISystem::Instance().OpenWindow(windowId, found->second);
    return true;
}

}  // namespace Tavrin::Ostra::Client
