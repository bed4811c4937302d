// The tutorial's hints: what to do next, and how far the player has got.
#pragma once

#include "client/battle_hud/battle_hud_view_base.h"

namespace Tavrin::Ostra::Client {

// FadeIn and FadeOut only set the goal; the alpha follows in the frame callback that Init starts.
// Deinit stops it and makes the hint invisible at once, without a fade.
class UITutorialHelperFader final : public ui::View {
public:
    void Init();
    void Deinit();
    void FadeIn() { nextAlpha = 1; }
    void FadeOut() { nextAlpha = 0; }

private:
    // Where the alpha is heading, either 0 or 1, not its present value.
    float nextAlpha = 0;
    Subscription fading;
};

// Init and Deinit must cover the same three faders. The completion hint has no hide call of its
// own and stays up until Deinit.
class UITutorialTasks final : public BattleHUDViewBase {
public:
    void Init();
    void Deinit();

    void ShowLookAurond();
    void HideLookAurond() { tutorialLookAround.FadeOut(); }
    void ShowMove();
    void HideMove();
    void SetMoveProgress(int current, int max);
    void ShowTargets();
    void SetTargetsProgress(int current, int max);
    void ShowComplited();

private:
    // Covers the walking counter and the targets text, which do not fade.
    void HideAllTasksText();

    UITutorialHelperFader& tutorialLookAround = Attach<UITutorialHelperFader>("tutorialLookAround");
    UITutorialHelperFader& tutorialMove = Attach<UITutorialHelperFader>("tutorialMove");
    UITutorialHelperFader& tutorialTComplited = Attach<UITutorialHelperFader>("tutorialCompleted");
    ui::Element& moveTaskText = Find("moveTaskText");
    ui::Text& moveTaskProgress = Find<ui::Text>("moveTaskProgress");
    ui::Element& targetsTaskHelper = Find("targetsTaskHelper");
    ui::Text& targetsTaskText = Find<ui::Text>("targetsTaskText");
};

}  // namespace Tavrin::Ostra::Client
