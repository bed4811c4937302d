/*
 * Drives the lobby's progress entries: the tasks button, the leading task's tooltip, the contract,
 * the daily gifts and the marathon. Each Init subscribes its button to open the matching window
 * and sets what is shown from the main window's model or the game systems. Contract and marathon
 * states are read once per opening, while the tasks badge and the tooltip can be refreshed as
 * tasks advance. The tooltip also gives way to the lobby tutorial and returns when a step is done.
 */
#include "client/ui_lobby/main_window/ui_progress_widgets.h"

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "client/ui_lobby/main_window/ui_main_window_model.h"
#include "client/ui_social/guidance/helper_system.h"
#include "client/ui_social/progress/ui_contract_window.h"
#include "client/ui_social/progress/ui_individual_marathon_window.h"
#include "client/ui_social/progress/ui_marathon_window.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "common/content/settings_content.h"

namespace Tavrin::Ostra::Client {

// The tasks button

void UITasksWidget::Init(UIMainWindowModel& model) {
    // Must be set before CheckNotifications, which reads the model through this pointer.
    mainWindowModel = &model;
    disposable += actionButton.Clicked.Subscribe([] { UIStack::Instance().Open<UITasksWindow>(false); });
    CheckNotifications();
}

void UITasksWidget::Deinit() {
    // Ends a CheckNotifications that is still waiting, so it does not resume on a closed widget.
    CancelTasks();
    UIWidget::Deinit();
}

// A member coroutine: the lobby's closing ends it.
Task<> UITasksWidget::CheckNotifications() {
    // Hidden during the wait, so an earlier answer is not shown as the current one; if the request
    // fails, the badge stays hidden.
    notificationImage.SetActive(false);
    const bool any = co_await mainWindowModel->TasksHasNotification();
    notificationImage.SetActive(any);
}

// The leading task's tooltip

void UITaskTooltip::Init(IGameSystemLocator& locator) {
    gameSystemLocator = &locator;
    disposable += actionButton.Clicked.Subscribe([this] { OnAction(); });
    // The lobby stays open under a step, so the task comes out when the step is done.
    disposable += locator.GetSystem<MetaTutorialSystem>().StepDone.Subscribe([this] {
        // Without a chosen task the tooltip would come out with no task text set. The tutorial is
        // asked again because another step may already be running.
        if (currentUserTask) UISystem::ToggleGroup(actionGroup, !IsMetaTutorialActive());
    });
}

void UITaskTooltip::Deinit() {
    UIWidget::Deinit();
    currentUserTask.reset();
}

void UITaskTooltip::Refresh(int currentLevel, const std::vector<std::shared_ptr<UITaskModel>>& tasks) {
    // Hiding first means that each way out below without a task leaves the tooltip hidden.
    UISystem::ToggleGroup(actionGroup, false);
    // Once the friends feature is usable, no leading task is offered, whatever is left
    // uncollected.
    if (gameSystemLocator->GetSystem<FeatureHighlighterSystem>().CheckUsability(FeatureType::Friends)) return;
    currentUserTask.reset();
    // The player's own level first, then the earlier ones from the first.
    std::vector<int> levels{currentLevel};
    // For level 3 the order is 3, 0, 1, 2, 3. The repeated 3 changes nothing, since it is reached
    // only if the first look at that level found no task to show.
    for (int level = 0; level <= currentLevel; ++level) levels.push_back(level);
    for (const int level : levels) {
        const auto task = GetLevelTask(level, tasks);
        // A completed task whose reward is not collected still qualifies, and shows with its
        // completed mark.
        if (task && !task->Collected()) {
            RefreshTaskRoutine(task);
            return;
        }
    }
}

// Returns null both when the level has no leading task in the content and when the player's list
// lacks that task; Refresh then tries the next level.
std::shared_ptr<UITaskModel> UITaskTooltip::GetLevelTask(int level,
                                                         const std::vector<std::shared_ptr<UITaskModel>>& userTasks) {
    const std::string* id = GetContent<MetaSettingsContentDataCollection>().LeadingTasks().Find(level);
    if (!id) return nullptr;
    for (const auto& task : userTasks) {
        if (task->TaskData().Content()._id == *id) return task;
    }
    return nullptr;
}

void UITaskTooltip::RefreshTaskRoutine(const std::shared_ptr<UITaskModel>& task) {
    // Kept even while a tutorial step hides the tooltip, because the StepDone handler uses it to
    // decide whether to bring the tooltip out.
    currentUserTask = task;
    taskDescriptionText.SetKey(task->TitleCode());
    completedImage.SetActive(task->Completed());
    UISystem::ToggleGroup(actionGroup, !IsMetaTutorialActive());
}

bool UITaskTooltip::IsMetaTutorialActive() const {
    return gameSystemLocator->GetSystem<MetaTutorialSystem>().IsMetaTutorialActive();
}

void UITaskTooltip::HideTooltip() {
    UISystem::ToggleGroup(actionGroup, false);
}

void UITaskTooltip::ShowTooltip() {
    UISystem::ToggleGroup(actionGroup, true);
}

void UITaskTooltip::OnAction() {
    // An active task runs its helper, if it has one, and does not open the tasks window. A task
    // that is no longer active leads to that window.
    if (currentUserTask && currentUserTask->Active()) {
        if (currentUserTask->Helper()) currentUserTask->Helper()->Execute();
        return;
    }
    OpenTasksWindow();
}

void UITaskTooltip::OpenTasksWindow() const {
    UIStack::Instance().Open<UITasksWindow>(false);
}

// The contract, the daily gifts and the marathon

void UIIndividualContractView::Init(UIMainWindowModel& model) {
    disposable += actionButton.Clicked.Subscribe([] { UIStack::Instance().Open<UIContractWindow>(); });
    // Set once per opening; nothing here follows later changes to the contract.
    notificationImage.SetActive(model.ContractHasNotification());
}

void UIIndividualMarathonView::Init(UIMainWindowModel& model) {
    disposable +=
        individualMarathonButton.Clicked.Subscribe([] { UIStack::Instance().Open<UIIndividualMarathonWindow>(); });
    // This element is also a feature view that the highlighter refreshes, so Init has to run after
    // that refresh for an unavailable marathon to stay hidden.
    Root().SetActive(model.IsIndividualMarathonAvailable());
}

void UIMarathonView::Init(UIMainWindowModel& model) {
    disposable += actionButton.Clicked.Subscribe([] { UIStack::Instance().Open<UIMarathonWindow>(); });
    const bool active = model.IsMarathonActive();
    Root().SetActive(active);
    // The mark needs all three: a marathon that is active but not live, or live with nothing to
    // collect, shows its button without it.
    notificationImage.SetActive(active && model.IsMarathonLive() && model.IsMarathonRewardable());
}

}  // namespace Tavrin::Ostra::Client
