/*
 * Fetches the player's tasks from the server, pairs each one with a seen mark kept on the device,
 * and passes reward claims on. GetTaskList builds a TaskData for each task in the answer; its
 * constructor looks up the content and picks the kind of seen record to go with it. The list
 * helpers then read server status and local mark together. Init has to run first, as both requests
 * use the pointers it stores.
 */
#include "client/meta_features/progression/task_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/time_system.h"
#include "client/meta_client/timers/local_record_timed.h"
#include "client/meta_features/feature_rules.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(TaskSystem);

namespace {

bool IsCompleted(const MetaTaskListResponse::Task& task) {
    return task.status == MetaTaskListResponse::Task::Status::Completed;
}

std::shared_ptr<LocalRecord<bool>> MakeSeenRecord(const UserTaskContentDataDocument& content,
                                                  IGameSystemLocator& locator) {
    if (content.taskCategory != TaskCategory::Daily) return std::make_shared<LocalRecord<bool>>(content._id, locator);
    const std::int64_t now = locator.GetSystem<TimeSystem>().GetCurrentServerTime();
    // Rounds the server time down to the start of its day and adds one day. At 2.5 days the record
    // lasts until 3 days; exactly on day 2 it also gives 3, so a new record does not start out
    // expired.
    return std::make_shared<LocalRecordTimed<bool>>(content._id, now - now % DayMilliseconds + DayMilliseconds,
                                                    locator);
}

}  // namespace

// Content() reads the member serverData, so that member has to be initialised before seen. The
// order of declaration in the class guarantees this, so keep it.
TaskData::TaskData(MetaTaskListResponse::Task serverData, IGameSystemLocator& locator)
    : serverData(std::move(serverData)), seen(MakeSeenRecord(Content(), locator)) {}

const UserTaskContentDataDocument& TaskData::Content() const {
    return GetContent<UserTaskItemContentDataCollection>().GetValue(serverData.contentId);
}

bool TaskDataListExtentions::HasCompleted(const std::vector<TaskData>& tasks) {
    return std::ranges::any_of(tasks, IsCompleted, &TaskData::ServerData);
}

bool TaskDataListExtentions::HasUnseen(const std::vector<TaskData>& tasks) {
    return std::ranges::any_of(
        tasks, [](const TaskData& task) { return !task.AlreadySeen() && IsCompleted(task.ServerData()); });
}

void TaskSystem::Init(IGameSystemLocator& locator) {
    gameSystemLocator = &locator;
    metaSystem = &locator.GetSystem<MetaSystem>();
}

Task<std::vector<TaskData>> TaskSystem::GetTaskList() {
    const MetaTaskListResponse answer = co_await metaSystem->GetTaskList();
    std::vector<TaskData> tasks;
    try {
        Expect(answer.Success(), answer.error);
        for (const auto& task : answer.taskList) tasks.emplace_back(task, *gameSystemLocator);
    } catch (const std::exception& error) {
        LogSystem::Instance().LogWarning(error.what());
        // Drops the tasks built before the failure, so callers get the whole list or none of it.
        tasks.clear();
    }
    co_return tasks;
}

Task<MetaUniversalResponse> TaskSystem::TakeTaskReward(const MetaTaskListResponse::Task& task) {
    return IsCompleted(task) ? metaSystem->TakeTaskReward(task.contentId) : Refuse("Can't take task reward.");
}

}  // namespace Tavrin::Ostra::Client
