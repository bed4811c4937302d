/*
 * Free functions that steer the loading window from outside. Apart from Show, each one finds the
 * window by its id in the UI system at the moment of the call, so no pointer is kept here that
 * could outlast one opening.
 */
#include "client/ui_shared/front_door/loading_screen.h"

#include "client/core/ui_framework/ui_system.h"
#include "client/ui_shared/front_door/ui_loading_window.h"

namespace Tavrin::Ostra::Client::LoadingScreen {

namespace {

constexpr float FinishSeconds = 0.2F;

}  // namespace

std::shared_ptr<UILoadingWindowModel> Show(std::string loadingText) {
    return UISystem::Instance().Open<UILoadingWindow>(std::move(loadingText));
}

// The bar's run and the delayed close get the same 0.2 seconds, so the window goes as the bar
// fills. With no window found, only the bar is skipped.
void SayFinished() {
    UISystem& ui = UISystem::Instance();
    if (auto* const loading = dynamic_cast<UILoadingWindow*>(ui.TryGetInstance(UIWindowId::LoadingWindow))) {
        loading->FinishLoadingVisually(FinishSeconds);
    }
    ui.CloseWindowAfter(UIWindowId::LoadingWindow, FinishSeconds);
}

namespace {

const UILoadingWindow* OpenLoadingWindow() {
    // The cast gives null when there is no instance, so callers test the result and then do
    // nothing.
    return dynamic_cast<const UILoadingWindow*>(UISystem::Instance().TryGetInstance(UIWindowId::LoadingWindow));
}

}  // namespace

void SayServerUnanswered() {
    if (const auto* const loading = OpenLoadingWindow()) loading->SayServerUnanswered();
}

void SayNoServerHere() {
    if (const auto* const loading = OpenLoadingWindow()) loading->SayNoServerHere();
}

void RefreshIndex() {
    if (const auto* const loading = OpenLoadingWindow()) loading->RefreshIndexOfOpening();
}

void Hide() {
    UISystem::Instance().CloseWindow(UIWindowId::LoadingWindow);
}

}  // namespace Tavrin::Ostra::Client::LoadingScreen
