// The tasks window: the player's tasks as the server counts them, the reward of a finished one to take, and a button
// that leads to the place of one still running.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/meta_features/progression/task_system.h"
#include "client/ui_social/progress/ui_tasks_view.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

class UIHelper;
class UIMoneyHeaderWidget;
class UITasksWindowModel;

// One task as a row shows it.
class UITaskModel {
public:
    static constexpr std::string_view levelUpToken = "levelup_";
    static constexpr std::string_view inProgressCode = "taskstatus_Active";
    static constexpr std::string_view helperCode = "helper_button_text";

    UITaskModel(Client::TaskData taskData, std::shared_ptr<UITasksWindowModel> parentWindowModel, bool afterBattle);

    const Client::TaskData& TaskData() const { return taskData; }
    // Null when the task leads nowhere.
    const std::shared_ptr<UIHelper>& Helper() const { return helper; }
    bool AfterBattle() const { return afterBattle; }

    TaskCategory Category() const { return taskData.Content().taskCategory; }
    MetaTaskListResponse::Task::Status Status() const { return taskData.ServerData().status; }
    bool Completed() const { return Status() == MetaTaskListResponse::Task::Status::Completed; }
    bool Collected() const { return Status() == MetaTaskListResponse::Task::Status::Collected; }
    bool Active() const { return Status() == MetaTaskListResponse::Task::Status::Active; }
    std::string StatusCode() const;
    // The go-there text when the helper can act now, else the in-progress one.
    std::string HelperButtonCode() const;
    const std::string& IconResourceId() const { return taskData.Content().iconResourceId; }
    const std::string& TitleCode() const { return taskData.Content().titleCode; }
    const std::string& RewardCode() const { return taskData.Content().rewardCode; }
    int RequiredLevel() const { return taskData.Content().level; }
    int TaskCount() const { return taskData.Content().count; }

    // "3 / 5"; a level-up task counts levels from 1.
    std::string Progress() const;
    float ProgressNormalized() const;
    bool IsLevelUpTask() const;
    std::string GetLevelUpTaskProgress() const;

    bool Seen() const { return taskData.AlreadySeen(); }
    // Only true is written: a task is never made unseen.
    void SetSeen(bool seen);

private:
    // The level a level-up task leads to, counted from 0; none when its type does not name one.
    std::optional<int> LevelUpTarget() const;

    Client::TaskData taskData;
    std::shared_ptr<UIHelper> helper;
    bool afterBattle;
    std::shared_ptr<UITasksWindowModel> parentWindowModel;
};

using UITaskModels = std::vector<std::shared_ptr<UITaskModel>>;

class UITasksWindowModel final : public UIWindowModelAsync {
public:
    // After a battle the window is a step of the lobby's queue: it shows no buttons on its rows.
    UITasksWindowModel(IGameSystemLocator& locator, bool afterBattle);

    IGameSystemLocator& GameSystemLocator;
    Client::MetaModel& MetaModel;
    Client::FeatureHighlighterSystem& FeatureHighlighterSystem;
    const bool AfterBattle;

    int LevelIndex() const;

    // The server's tasks in its order, without those already collected; none when they cannot be read.
    Task<UITaskModels> GetRawTaskModels();
    // The same of a list that was asked for already.
    UITaskModels ToTaskModels(std::vector<Client::TaskData> tasks);
    Task<UITaskModels> GetTaskModels();
    Task<MetaUniversalResponse> TakeTaskReward(MetaTaskListResponse::Task task);
    std::shared_ptr<UITaskModel> ConvertToUITaskModel(Client::TaskData taskData);

private:
    TaskSystem& taskSystem;
};

class UITasksWindow final : public UIWindowAsync<UITasksWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::TasksWindow;
    static constexpr std::string_view Layout = "windows/tasks";

    UITasksWindow();

    // Finished first, then daily, cyclic and common ones, then by level and by count.
    static int SortByLevel(const UITaskModel& x, const UITaskModel& y);

    // Builds the list again from the server.
    void Refresh();
    const UITasksView& TasksView() const { return tasksView; }

private:
    void OnWindowOpen(UITasksWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override;

    Task<> InternalInit();
    void InternalDeinit();
    Task<> OnTaskViewCollectClicked(std::shared_ptr<UITaskModel> task);
    static void OnTaskViewHelperClicked(const std::shared_ptr<UITaskModel>& task);

    UIMoneyHeaderWidget& moneyWidget;
    UITasksView& tasksView = Attach<UITasksView>("tasksView");
    UITasksWindowFeatureRefresher& refresher;
    std::vector<ui::Element*> afterBattleShow;
    std::vector<ui::Element*> afterBattleHide;
    // A list that a newer one replaced while it loaded is not shown.
    int loads = 0;
};

}  // namespace Tavrin::Ostra::Client
