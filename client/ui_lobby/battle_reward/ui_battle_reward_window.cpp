#include "client/ui_lobby/battle_reward/ui_battle_reward_window.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "engine/data/text.h"
#include "engine/ui/interface.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIBattleRewardWindow);

void UIBattleRewardWindow::OnWindowOpen(UIBattleRewardWindowModel& model) {
    OnClick("takeButton", [this] { Take(); });
    OnClick("closeButton", [this] { Leave(); });
    OnClick("clickThroughButton", [this] { Leave(); });
    UISystem::Instance().ToggleDoll(false);
    BindWidget(rewardWidget, model, model.HasAnyActiveBooster);
    ui::Element& boosterButton = Find("boosterButton");
    boosterButton.SetActive(model.CanUseBooster());
    OnClick("boosterButton", [this] { BoosterButtonHandler(); });
    ShowDoubleHint(model.CanUseAdvert(), model.CanUseBooster());
    // Its frame would show around the level-up window's, which is a little smaller.
    ui::Element& frame = Find("frame");
    frame.SetAlpha(1);
    whileOpen += model.LevelUpShown.Subscribe([&frame](bool shown) { frame.SetAlpha(shown ? 0 : 1); });
    whileOpen += model.BonusApplied.Subscribe([this, &boosterButton] {
        boosterButton.SetActive(false);
        ShowDoubleHint(false, false);
    });
    whileOpen += model.AsyncState.Subscribe([this](bool busy) { rewardWidget.SetPaused(busy); });
}

void UIBattleRewardWindow::OnWindowClose() {
    UISystem::Instance().FaderController.ToggleAllOff();
    UISystem::Instance().ToggleDoll(true);
}

// The green figures say what doubling gives; this says by which of the window's buttons.
void UIBattleRewardWindow::ShowDoubleHint(bool byVideo, bool byBooster) {
    auto& hint = Find<ui::Text>("doubleHint");
    hint.SetActive(byVideo || byBooster);
    hint.SetColor(ui::ThemeColor("good"));
    const UIBattleRewardWindowModel& model = Model();
    if (byBooster && (model.HeldBackSilver > 0 || model.HeldBackExperience > 0)) {
        return hint.SetText(Format(
            Localize(byVideo ? "window_reward_double_by_either_earlier" : "window_reward_double_by_booster_earlier"),
            SimpleUIUtils::SeparateThousands(model.HeldBackSilver),
            SimpleUIUtils::SeparateThousands(model.HeldBackExperience)));
    }
    hint.SetText(Localize(byVideo && byBooster ? "window_reward_double_by_either"
                          : byVideo            ? "window_reward_double_by_video"
                                               : "window_reward_double_by_booster"));
}

// A video that did not double the reward leaves the window open, offering it again; closing it keeps the reward as
// it is. That is said in the line over the buttons, which tells how to double: the window fills the screen, and a
// notice would lie over its level bar.
Task<> UIBattleRewardWindow::Take() {
    if (Model().CanUseAdvert() && co_await Model().ShowAdvertPopup()) {
        auto& hint = Find<ui::Text>("doubleHint");
        hint.SetActive(true);
        hint.SetColor(ui::ThemeColor("bad"));
        hint.SetText(Localize("window_reward_video_lost"));
        co_return;
    }
    co_await Leave();
}

Task<> UIBattleRewardWindow::BoosterButtonHandler() {
    if (Model().CanUseBooster()) co_await Model().OpenBoosterWindow();
}

// Of the levels that the bar has not reached yet, only the last is announced.
Task<> UIBattleRewardWindow::Leave() {
    Model().Leaving();
    if (const auto levelUps = Model().CheckAllLvlUps(); !levelUps.empty()) {
        co_await Model().ShowLevelUp(levelUps.back().reward, levelUps.back().update.level);
    }
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
