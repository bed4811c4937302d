/*
 * Raises an image's fill by time steps, taken from each frame or from a fixed interval, until it
 * reaches the stop value. Both public starts lead to Start, which holds one subscription and one
 * completion source, and OnTimerFired moves the bar and completes the task.
 */
#include "client/core/ui_framework/widgets/progressbar.h"

#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

void Progressbar::Init(ui::Image& image, float startValue) {
    Init(image);
    SetProgress(startValue);
}

Task<> Progressbar::StartAnimationEveryUpdate(float newFillTime, float newStopValue) {
    return Start(EveryFrame().Select(&Time::Delta), newFillTime, newStopValue);
}

Task<> Progressbar::StartAnimationIntervally(float animationInterval, float newFillTime, float newStopValue) {
    if (animationInterval <= 0) return {};
    const auto steps = Interval(Seconds(animationInterval)).Select([animationInterval] { return animationInterval; });
    return Start(steps, newFillTime, newStopValue);
}

Task<> Progressbar::Start(const Observable<float>& steps, float newFillTime, float newStopValue) {
    if (newFillTime <= 0) return {};
    fillTime = newFillTime;
    stopValue = newStopValue;
    // The old step source goes on; only the fill time and the stop value change.
    if (IsAnimating()) return {};
    ticks = steps.Subscribe([this](float deltaTime) { OnTimerFired(deltaTime); });
    tcs = CompletionSource<>();
    return tcs->GetTask();
}

void Progressbar::OnTimerFired(float deltaTime) {
    if (IsPaused) return;
    AddProgress(deltaTime / fillTime);
    // SetProgress clamps the fill, so an unclamped stop value of 1.5 would never be reached.
    if (Progress() < Clamp01(stopValue)) return;
    SetProgress(stopValue);
    // StopAnimaion resets tcs, so a copy is kept to complete once the bar has stopped.
    const auto arrived = tcs;
    StopAnimaion();
    if (arrived) arrived->SetResult();
}

void Progressbar::StopAnimaion() {
    IsPaused = false;
    ticks.Dispose();
    tcs.reset();
}

}  // namespace Tavrin::Ostra::Client
