/*
 * Shows what a battle earned and runs the experience bars over it, level by level. Init subscribes
 * to the model's doubling, draws the labels and starts the opening runs; a later doubling redraws
 * the labels, waits for those runs and then moves the regular bar on. The runs share one
 * progressbar, so they have to follow each other. At a level's edge a run takes the level-ups that
 * are due from the model and waits for their windows before it goes on.
 */
#include "client/ui_lobby/battle_reward/ui_battle_reward_widget.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "client/ui_lobby/battle_reward/ui_battle_reward_window_model.h"
#include "common/content/progression_content.h"
#include "engine/async/waits.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr float ProgressbarFillTime = 2;
constexpr int BonusMultiplier = 2;

}  // namespace

void UIBattleRewardWidget::Init(UIBattleRewardWindowModel& model, bool haveBonus) {
    // Set first, because UpdateLabels and HandleBonusAtStart read the model through this pointer.
    // The model has to outlive the widget's tasks.
    windowModel = &model;
    bonus = model.BonusApplied.Subscribe([this] { BonusAppliedRuntime(); });
    regularBar.SetFill(0);
    bonusBar.SetFill(0);

    using enum LabelState;
    const bool canDouble = model.CanUseAdvert() || model.CanUseBooster();
    UpdateLabels(haveBonus ? AlreadyApplied : canDouble ? CanApplyBonus : BonusCannotBeApplied);
    mainMoving = HandleBonusAtStart(haveBonus);
}

void UIBattleRewardWidget::Deinit() {
    // The subscription goes before the tasks, so that no doubling can start a new run once they
    // are cancelled.
    bonus.Dispose();
    CancelTasks();
    progressbar.Deinit();
}

void UIBattleRewardWidget::UpdateLabels(LabelState state, int received) {
    const auto& earned = windowModel->BatttleReward.body;
    std::optional<int> seasonReward;
    // An empty ratio compares as less than 0, so it fails this test as a zero does, and nothing is
    // divided by zero. With a ratio of 100, 250 experience gives 2 points, the fraction being cut
    // off.
    if (const auto ratio = windowModel->ActiveSeasonTokenRatio(); ratio > 0) {
        seasonReward = TruncateToInt(static_cast<float>(earned.experience) / *ratio);
    }
    // Earnings without silver count as 0 and keep their card; the season card is hidden when it
    // has no amount.
    const int silver = earned.money.contains(MoneyType::Silver) ? earned.money.at(MoneyType::Silver) : 0;
    UpdateLabel("money", "product_silver", silver, state, received);
    UpdateLabel("experience", "window_profile_experience", earned.experience, state, received);
    UpdateLabel("seasonRewardGroup", "window_reward_season_points", seasonReward, state, received);
}

// Each card names what it counts, and the green figure says whether it is what doubling would give or what was given.
void UIBattleRewardWidget::UpdateLabel(std::string_view groupId, std::string_view nameCode, std::optional<int> amount,
                                       LabelState state, int received) {
    ui::Element& group = Find(groupId);
    group.SetActive(amount.has_value());
    if (!amount) return;
    group.Find<ui::Text>("nameLabel").SetText(Localize(nameCode));
    auto& bonusCaption = group.Find<ui::Text>("bonusCaption");
    bonusCaption.SetActive(state != LabelState::BonusCannotBeApplied);
    bonusCaption.SetText(
        Localize(state == LabelState::AlreadyApplied ? "window_reward_doubled" : "window_reward_if_doubled"));
    const auto plus = [](std::int64_t value) { return "+" + SimpleUIUtils::SeparateThousands(value); };

    auto& actualLabel = group.Find<ui::Text>("actualLabel");
    actualLabel.SetActive(state != LabelState::AlreadyApplied);
    actualLabel.SetText(plus(*amount));
    actualLabel.SetColor(UISystem::ActiveTextColor);

    auto& bonusLabel = group.Find<ui::Text>("bonusLabel");
    bonusLabel.SetActive(state != LabelState::BonusCannotBeApplied);
    // For 120 earned, the offer reads (+240). Once applied, a booster from before the battle gives
    // +120, as received is 1, and a video gives +240. The product is taken in 64 bits, so it
    // cannot overflow an int.
    bonusLabel.SetText(state == LabelState::AlreadyApplied ? plus(std::int64_t{*amount} * received)
                                                           : "(" + plus(std::int64_t{*amount} * BonusMultiplier) + ")");
    bonusLabel.SetColor(UISystem::Instance().PositiveColor);
}

Task<> UIBattleRewardWidget::HandleBonusAtStart(bool hasBonus) {
    const UIBattleRewardWindowModel& model = *windowModel;
    // With a booster already in the earnings, the bonus bar makes this run and the regular one
    // stays empty.
    co_await RunProgressbar({hasBonus ? &bonusBar : &regularBar, model.BeforeBattleExp, model.AfterBattleExp, 700ms});
    // What a booster would add, as far as this level goes.
    if (model.CanUseBooster()) {
        // This run is a preview, so it stops at the level's edge and opens no level-up windows.
        co_await RunProgressbar(
            {.Bar = &bonusBar, .From = model.AfterBattleExp, .To = model.AfterBonusExp, .StopOnLvlEdge = true});
    }
}

Task<> UIBattleRewardWidget::BonusAppliedRuntime() {
    // A booster that was running before the battle is in the earnings already; a video doubles them now.
    UpdateLabels(LabelState::AlreadyApplied, BonusMultiplier);
    // The labels change at once, but the bar has to wait, since the opening runs still drive the
    // shared progressbar.
    co_await mainMoving;
    co_await RunProgressbar({.Bar = &regularBar,
                             .From = windowModel->AfterBattleExp,
                             .To = windowModel->AfterBonusExp,
                             .LeadWithBonus = true});
}

// Fills the bar within the level of From, then, as long as it comes out full, moves to the next
// level and starts again from empty. With levels starting at 0, 100 and 300, a run from 50 to 200
// starts at half of the first level and ends at half of the second. A run that ends exactly on an
// edge still enters the loop, so that level is announced too.
Task<> UIBattleRewardWidget::RunProgressbar(Run run) {
    int level = UserProgressSystem::GetLevelIndexByExperience(run.From);
    SetLevelDependents(level);
    progressbar.Init(*run.Bar, GetBarNormalizedValue(level, run.From));
    if (run.StartDelay > 0s) co_await Delay(run.StartDelay);
    co_await FillTo(GetBarNormalizedValue(level, run.To));

    while (progressbar.Progress() >= 1 && !run.StopOnLvlEdge) {
        co_await Delay(500ms);
        ++level;
        // Each level under its own number, and those that the server had still to grant from before the battle first.
        while (const auto levelUp = windowModel->CheckLevelUpReachedBy(level)) {
            co_await windowModel->ShowLevelUp(levelUp->reward, levelUp->update.level);
        }
        if (run.LeadWithBonus) bonusBar.SetFill(GetBarNormalizedValue(level, windowModel->AfterBonusExp));
        // The labels and pictures change after the level-up windows have closed, together with the
        // bar's return to zero.
        SetLevelDependents(level);
        progressbar.SetProgress(0);
        co_await FillTo(GetBarNormalizedValue(level, run.To));
    }
}

Task<> UIBattleRewardWidget::FillTo(float target) {
    // A stretch that starts while the widget is paused has to start paused as well.
    progressbar.IsPaused = paused;
    return progressbar.StartAnimationEveryUpdate(ProgressbarFillTime, target);
}

void UIBattleRewardWidget::SetLevelDependents(int level) {
    const auto& levels = GetContent<LevelContentDataCollection>();
    // At the top level the next index equals the current one; the next label is then blank and its
    // picture hidden.
    const int next = UserProgressSystem::GetNextLevelIndex(level);
    const bool last = next == level;
    const std::string pattern = Localize(last ? "user_level_max" : "user_level");
    Find<ui::Text>("currentLevelLabel").SetText(Format(pattern, level + 1));
    Find<ui::Text>("nextLevelLabel").SetText(last ? "" : Format(pattern, next + 1));

    ResourceSystem& resources = ResourceSystem::Instance();
    resources.SetPictureAsync(Find<ui::Image>("currentLevelImage"), levels.GetLevelByIndex(level).iconResourceId_128);
    auto& nextLevelImage = Find<ui::Image>("nextLevelImage");
    nextLevelImage.SetActive(!last);
    resources.SetPictureAsync(nextLevelImage, levels.GetLevelByIndex(next).iconResourceId_128);
}

// The share of the level that the experience has covered: 150 in a level from 100 to 300 gives
// 0.25.
float UIBattleRewardWidget::GetBarNormalizedValue(int level, int experience) {
    return InverseLerp(static_cast<float>(UserProgressSystem::GetExperienceByLevelIndex(level)),
                       static_cast<float>(UserProgressSystem::GetExperienceByLevelIndex(level + 1)),
                       static_cast<float>(experience));
}

}  // namespace Tavrin::Ostra::Client
