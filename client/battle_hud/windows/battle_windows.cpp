/*
 * Fills the loading, countdown and menu windows from their models when they open. What must end
 * with a window is added to whileOpen, such as the loading bar's ticks, the countdown and the
 * menu's reaction to the leave question.
 */
#include "client/battle_hud/windows/battle_windows.h"

#include "client/battle_model/gateway/battle_proxy_system_model.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "common/content/battle_content.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIBattleLoadingWindow);
OSTRA_WINDOW(UIBattleStart);
OSTRA_WINDOW(UIBattleMenuWindow);

namespace {

// The bar fills in two seconds, however the loading goes.
constexpr float TickSeconds = 0.025F;
constexpr float FillPerSecond = 0.5F;

}  // namespace

void UIBattleLoadingWindow::OnWindowOpen(UIBattleLoadingWindowModel& model) {
    ResourceSystem::Instance().SetPictureAsync(locationImage, model.LocationContent.iconResourceId);
    // The count lives in the callback, so each opening starts again from zero; the first tick
    // passes 1.
    whileOpen +=
        Interval(Seconds(TickSeconds)).Subscribe([this, ticks = 0]() mutable { OnBattleLoadingTimerTick(++ticks); });
    // Empties the bar at once instead of leaving its old fill until the first tick.
    OnBattleLoadingTimerTick(0);
    locationText.SetKey(model.LocationContent.nameCode);
    modeText.SetKey(model.ModeContent.nameCode);
}

// The fill is worked out from the tick count, not added up: tick 40 gives 0.5 and tick 80 gives 1.
void UIBattleLoadingWindow::OnBattleLoadingTimerTick(int time) {
    loadingIndicatorImage.SetFill(static_cast<float>(time) * TickSeconds * FillPerSecond);
}

void UIBattleStart::OnWindowOpen(UIBattleStartModel& model) {
    groupRivalsText.SetActive(model.FacesGroupMates);
    // The number changes only when the model sends one; the window keeps no clock of its own.
    whileOpen += model.BattleProxySystemModel->OnStartTimer.Subscribe([this](int seconds) {
        timer.SetText(std::to_string(seconds));
        timer.Play("pulse");
    });
}

void UIBattleMenuWindow::OnWindowOpen(UIBattleMenuWindowModel& model) {
    OnClick("closeBg", [this] { CloseWindow(); });
    // The callbacks hold the model by reference, so it must live as long as the window can be
    // clicked.
    OnClick("settingsButton", [&model] { model.OpenSettings(); });
    OnClick("leaveButton", [&model] { model.LeaveBattle(); });
    // The value is inverted: asking switches the menu's group off, and the answer to stay switches
    // it on again.
    whileOpen += model.Asking.Subscribe([this](bool asking) { UISystem::ToggleGroup(Root(), !asking); });
}

}  // namespace Tavrin::Ostra::Client
