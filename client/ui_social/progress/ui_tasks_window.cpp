/*
 * Loads the task list, shows it sorted, and collects rewards. The window model fetches the tasks
 * and wraps each in a task model, which works out the texts, the progress and the optional helper
 * that the rows display. InternalInit then sorts the models, fills the list and refreshes the
 * mark, in that order. Collecting a reward reloads everything, so a load counter decides which
 * answer may still be shown. The same window serves after a battle, with other groups of elements
 * switched on.
 */
#include "client/ui_social/progress/ui_tasks_window.h"

#include <algorithm>
#include <charconv>

#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_social/guidance/helper_system.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "engine/data/enum_names.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UITasksWindow);

// A task

UITaskModel::UITaskModel(Client::TaskData taskData, std::shared_ptr<UITasksWindowModel> parentWindowModel,
                         bool afterBattle)
    : taskData(std::move(taskData)), afterBattle(afterBattle), parentWindowModel(std::move(parentWindowModel)) {
    // The parameter has the member's name and has already been moved from, so the member must be
    // named through this.
    const std::string& helperName = this->taskData.Content().helper;
    if (helperName.empty()) return;
    // A name that matches no helper type leaves the helper empty, as an absent name does; the task
    // itself remains usable.
    if (const auto type = ParseEnum<HelperSystem::UIHelperType>(helperName))
        helper = HelperSystem::Instance().NewFromEnum(*type, this->parentWindowModel);
}

std::string UITaskModel::StatusCode() const {
    return Format("taskstatus_{0}", EnumName(Status()));
}

std::string UITaskModel::HelperButtonCode() const {
    return std::string(helper && helper->CanExecute() ? helperCode : inProgressCode);
}

bool UITaskModel::IsLevelUpTask() const {
    return taskData.Content().type.starts_with(levelUpToken);
}

std::optional<int> UITaskModel::LevelUpTarget() const {
    // Valid only for a type that starts with the token, so callers check IsLevelUpTask first;
    // substr throws when the type is shorter than the token.
    const std::string_view number = std::string_view(taskData.Content().type).substr(levelUpToken.size());
    int target = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), target);
    // The whole rest must be a number: "5" gives 5, while "5a", "-1" and an empty rest give no
    // target.
    if (error != std::errc() || end != number.data() + number.size() || number.empty() || target < 0)
        return std::nullopt;
    return target;
}

std::string UITaskModel::GetLevelUpTaskProgress() const {
    const auto target = LevelUpTarget();
    if (!target) return {};
    // Levels are stored from zero and shown from one. With target 4, level index 2 reads "3 / 5",
    // and index 9 is capped at "5 / 5".
    return Format("{0} / {1}", std::min(parentWindowModel->LevelIndex() + 1, *target + 1), *target + 1);
}

std::string UITaskModel::Progress() const {
    if (IsLevelUpTask()) return GetLevelUpTaskProgress();
    // Progress beyond the goal is capped, so 12 of 10 reads "10 / 10".
    return Format("{0} / {1}", std::min(taskData.ServerData().progress, TaskCount()), TaskCount());
}

float UITaskModel::ProgressNormalized() const {
    if (IsLevelUpTask()) {
        const auto target = LevelUpTarget();
        // An unreadable target gives an empty bar, to match the empty text of
        // GetLevelUpTaskProgress.
        if (!target) return 0;
        // The target is never negative here, so the divisor is at least 1.
        const int levels = *target + 1;
        return static_cast<float>(std::min(parentWindowModel->LevelIndex() + 1, levels)) / static_cast<float>(levels);
    }
    // A task that counts to nothing is done as soon as it is there.
    if (TaskCount() <= 0) return 1;
    // The count is above zero at this point, which both the bounds of the clamp and the division
    // need. Negative progress counts as none.
    return static_cast<float>(std::clamp(taskData.ServerData().progress, 0, TaskCount())) /
           static_cast<float>(TaskCount());
}

void UITaskModel::SetSeen(bool seen) {
    // Being seen cannot be undone through this method; passing false does nothing.
    if (seen) taskData.MarkSeen();
}

// The window's model

UITasksWindowModel::UITasksWindowModel(IGameSystemLocator& locator, bool afterBattle)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      FeatureHighlighterSystem(locator.GetSystem<Client::FeatureHighlighterSystem>()),
      AfterBattle(afterBattle),
      taskSystem(locator.GetSystem<TaskSystem>()) {}

int UITasksWindowModel::LevelIndex() const {
    return MetaModel.UserLevel.Get();
}

Task<UITaskModels> UITasksWindowModel::GetRawTaskModels() {
    const auto busy = Busy();
    co_return ToTaskModels(co_await taskSystem.GetTaskList());
}

UITaskModels UITasksWindowModel::ToTaskModels(std::vector<Client::TaskData> tasks) {
    UITaskModels models;
    // If converting any task throws, the whole list is dropped and a warning logged, so the caller
    // gets an empty list instead of a partial one.
    try {
        for (Client::TaskData& task : tasks) models.push_back(ConvertToUITaskModel(std::move(task)));
        std::erase_if(models, [](const auto& model) { return model->Collected(); });
    } catch (const std::exception& error) {
        LogSystem::Instance().LogWarning(error.what());
        models.clear();
    }
    return models;
}

Task<UITaskModels> UITasksWindowModel::GetTaskModels() {
    UITaskModels models = co_await GetRawTaskModels();
    std::erase_if(models, [](const auto& model) { return model->Collected(); });
    co_return models;
}

Task<MetaUniversalResponse> UITasksWindowModel::TakeTaskReward(MetaTaskListResponse::Task task) {
    const auto busy = Busy();
    co_return co_await taskSystem.TakeTaskReward(task);
}

std::shared_ptr<UITaskModel> UITasksWindowModel::ConvertToUITaskModel(Client::TaskData taskData) {
    // The model must be owned by a shared pointer, or shared_from_this throws. Each task holds the
    // window's model, because its level progress is read from there on every redraw.
    return std::make_shared<UITaskModel>(std::move(taskData),
                                         std::static_pointer_cast<UITasksWindowModel>(shared_from_this()), AfterBattle);
}

// The window

UITasksWindow::UITasksWindow()
    : moneyWidget(Attach<UIMoneyHeaderWidget>("moneyWidget")),
      refresher(Attach<UITasksWindowFeatureRefresher>("refresher", tasksView)),
      afterBattleShow{&Find("nextRow"), &Find("afterBattleTitle")},
      afterBattleHide{&Find("backButton"), &Find("windowTitle"), &Find("settingsButton"), &Find("moneyWidget")} {}

// Negative means that x comes first. Status and category are compared with the arguments swapped,
// so higher values lead; level and count run upwards. With equal status and category, a task for
// level 3 precedes one for level 5.
int UITasksWindow::SortByLevel(const UITaskModel& x, const UITaskModel& y) {
    const auto compare = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    if (const int status = compare(y.Status(), x.Status())) return status;
    if (const int category = compare(y.Category(), x.Category())) return category;
    if (const int level = compare(x.RequiredLevel(), y.RequiredLevel())) return level;
    return compare(x.TaskCount(), y.TaskCount());
}

void UITasksWindow::OnWindowOpen(UITasksWindowModel& model) {
    for (ui::Element* group : afterBattleShow) group->SetActive(model.AfterBattle);
    for (ui::Element* group : afterBattleHide) group->SetActive(!model.AfterBattle);
    OnClick("nextButton", [this] { OnBack(); });
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    BindWidget(moneyWidget, model.GameSystemLocator, model.MetaModel, UIWindowId::TasksWindow);
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    whileOpen += tasksView.CollectClicked.Subscribe(
        [this](const std::shared_ptr<UITaskModel>& task) { OnTaskViewCollectClicked(task); });
    whileOpen += tasksView.HelperClicked.Subscribe(&UITasksWindow::OnTaskViewHelperClicked);
    // The mark's refresher uses these pointers when the list is ready, so they are handed over
    // before the first load.
    refresher.Inject(model.FeatureHighlighterSystem, model.MetaModel);
    InternalInit();
    PelmoSystem::Instance().SendEvent(PelmoEvent::Tasks);
}

void UITasksWindow::OnWindowClose() {
    InternalDeinit();
    refresher.ClearSubsriptions();
}

void UITasksWindow::OnBack() {
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

void UITasksWindow::Refresh() {
    InternalDeinit();
    InternalInit();
}

// A member coroutine of the window: it ends with the opening, so no list is built into a closed window.
Task<> UITasksWindow::InternalInit() {
    // Only the newest load may fill the list. If this one gets 5 and Refresh is called while it
    // waits, InternalDeinit makes the counter 6 and the next load 7; the first answer then finds 5
    // against 7 and is dropped.
    const int load = ++loads;
    refresher.HideFeature();
    UITaskModels models = co_await Model().GetTaskModels();
    if (load != loads) co_return;
    // Sorting is not stable, so tasks that tie on all four keys may come in either order.
    std::ranges::sort(models, [](const auto& x, const auto& y) { return SortByLevel(*x, *y) < 0; });
    tasksView.Init(models);
    refresher.RefreshFeatureView();
}

void UITasksWindow::InternalDeinit() {
    // Raising the counter makes any load still waiting out of date, even when no new one follows.
    ++loads;
    // The mark sits on a row, so it is taken off before the rows go back to the pool.
    refresher.HideFeature();
    tasksView.Deinit();
}

// The task is taken by value, so that it outlives the row that sent it; the refresh below parks
// that row.
Task<> UITasksWindow::OnTaskViewCollectClicked(std::shared_ptr<UITaskModel> task) {
    if (!task->Completed()) co_return;
    UITasksWindowModel& model = Model();
    const MetaUniversalResponse response = co_await model.TakeTaskReward(task->TaskData().ServerData());
    // The list is the server's again, whatever it answered.
    Refresh();
    // The reward window opens only on success, and a refusal is told to the player instead.
    if (response.Success()) {
        UIStack::Instance().Open<UIRewardWindow>(response.reward, model.MetaModel);
    } else {
        TellTakeFailed(response);
    }
}

void UITasksWindow::OnTaskViewHelperClicked(const std::shared_ptr<UITaskModel>& task) {
    if (task->Helper()) task->Helper()->Execute();
}

}  // namespace Tavrin::Ostra::Client
