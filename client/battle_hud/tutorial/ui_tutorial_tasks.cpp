/*
 * Shows the tutorial's hints in two ways: faders that ease in and out every frame, and progress
 * texts that are switched on and off at once. Each new step first hides the progress texts, then
 * brings up its own hint. The faders run only between Init and Deinit.
 */
#include "client/battle_hud/tutorial/ui_tutorial_tasks.h"

#include <fmt/format.h>

#include <cmath>

#include "client/core/localization/localization_system.h"
#include "engine/data/text.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

// The share of the remaining gap covered per second: a frame of 0.05 seconds covers a fifth of it,
// taking alpha from 0.5 to 0.6 on the way to 1.
constexpr float FadeSpeed = 4;
// Each frame covers only part of what is left, so the easing needs a distance at which it jumps to
// the end.
constexpr float CloseEnough = 0.01F;

}  // namespace

void UITutorialHelperFader::Init() {
    Root().SetAlpha(0);
    // Resets the goal too, or a hint left faded in by an earlier run would come back.
    FadeOut();
    fading = EveryFrame().Subscribe([this] {
        // The last hundredth is skipped, since a hint that is all but invisible would still have to be drawn.
        const bool arrived = std::abs(Root().Alpha() - nextAlpha) <= CloseEnough;
        Root().SetAlpha(arrived ? nextAlpha : Lerp(Root().Alpha(), nextAlpha, Time::Delta() * FadeSpeed));
    });
}

void UITutorialHelperFader::Deinit() {
    fading.Dispose();
    Root().SetAlpha(0);
}

void UITutorialTasks::Init() {
    for (UITutorialHelperFader* fader : {&tutorialLookAround, &tutorialMove, &tutorialTComplited}) fader->Init();
}

void UITutorialTasks::Deinit() {
    for (UITutorialHelperFader* fader : {&tutorialLookAround, &tutorialMove, &tutorialTComplited}) fader->Deinit();
}

void UITutorialTasks::ShowLookAurond() {
    HideAllTasksText();
    tutorialLookAround.FadeIn();
}

void UITutorialTasks::ShowMove() {
    HideAllTasksText();
    tutorialMove.FadeIn();
}

// The counter takes the hint's place only now, so the two are not shown together at the first
// point.
void UITutorialTasks::HideMove() {
    tutorialMove.FadeOut();
    moveTaskText.SetActive(true);
}

void UITutorialTasks::SetMoveProgress(int current, int max) {
    moveTaskProgress.SetLiteral(fmt::format("{} / {}", current, max));
}

void UITutorialTasks::ShowTargets() {
    HideAllTasksText();
    targetsTaskHelper.SetActive(true);
}

void UITutorialTasks::SetTargetsProgress(int current, int max) {
    targetsTaskText.SetText(Format(Localize("item_tutor_targets_header"), current, max));
}

void UITutorialTasks::ShowComplited() {
    HideAllTasksText();
    tutorialTComplited.FadeIn();
}

// Leaves the faders alone: the look and move hints go by their own Hide calls.
void UITutorialTasks::HideAllTasksText() {
    moveTaskText.SetActive(false);
    targetsTaskHelper.SetActive(false);
}

}  // namespace Tavrin::Ostra::Client
