// A bar that fills by itself at a steady rate, up to a stop value.
#pragma once

#include <optional>

#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class Progressbar {
public:
    void Init(ui::Image& image) { foreground = image; }
    void Init(ui::Image& image, float startValue);
    void Deinit() { StopAnimaion(); }

    float Progress() const { return foreground->Fill(); }
    void SetProgress(float value) { foreground->SetFill(Clamp01(value)); }
    void AddProgress(float value) { SetProgress(Progress() + value); }

    // `fillTime` is the seconds that a whole bar takes. Starting a running animation gives it the new values and is
    // done at once; the first start's task is done when the bar gets there, and cancelled when it is stopped.
    Task<> StartAnimationEveryUpdate(float newFillTime, float newStopValue);
    Task<> StartAnimationIntervally(float animationInterval, float newFillTime, float newStopValue);
    void StopAnimaion();
    bool IsAnimating() const { return ticks.IsActive(); }

    float stopValue = 0;
    bool IsPaused = false;

private:
    Task<> Start(const Observable<float>& steps, float newFillTime, float newStopValue);
    void OnTimerFired(float deltaTime);

    Handle<ui::Image> foreground;
    float fillTime = 0;
    std::optional<CompletionSource<>> tcs;
    Subscription ticks;
};

// Attached to an element with a bar "foreground".
class UIProgressbar final : public ui::View {
public:
    void Init() { progressbar.Init(foreground, 0); }
    void Deinit() { progressbar.Deinit(); }

    void StartAnimation(float updatePeriod, float fillTime, float stopValue) {
        progressbar.StartAnimationIntervally(updatePeriod, fillTime, stopValue);
    }
    void StopAnimation() { progressbar.StopAnimaion(); }

private:
    ui::Image& foreground = Find<ui::Image>("foreground");
    Progressbar progressbar;
};

}  // namespace Tavrin::Ostra::Client
