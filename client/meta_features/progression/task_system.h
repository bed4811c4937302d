// The user's tasks, which the server counts and rewards, and which of them the player has seen on this device.
#pragma once

#include <memory>
#include <vector>

#include "client/core/persistence/local_record.h"
#include "client/core/state_machine/game_system.h"
#include "common/content/progression_content.h"
#include "common/meta_records/progression_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

// One task as it stood when the list was fetched.
class TaskData {
public:
    TaskData(MetaTaskListResponse::Task serverData, IGameSystemLocator& locator);

    const MetaTaskListResponse::Task& ServerData() const { return serverData; }
    const UserTaskContentDataDocument& Content() const;

    // A daily task is unseen again from the next midnight of the server's clock.
    bool AlreadySeen() const { return seen->Validate(); }
    void MarkSeen() { seen->Save(true); }

private:
    MetaTaskListResponse::Task serverData;
    std::shared_ptr<LocalRecord<bool>> seen;
};

namespace TaskDataListExtentions {

bool HasCompleted(const std::vector<TaskData>& tasks);
// Only completed tasks count.
bool HasUnseen(const std::vector<TaskData>& tasks);

}  // namespace TaskDataListExtentions

class TaskSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    // Empty when anything fails.
    Task<std::vector<TaskData>> GetTaskList();
    Task<MetaUniversalResponse> TakeTaskReward(const MetaTaskListResponse::Task& task);

private:
    IGameSystemLocator* gameSystemLocator = nullptr;
    MetaSystem* metaSystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
