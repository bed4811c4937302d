/*
 * Answers the main window's questions about the group, tasks, contract, marathons and season by
 * asking the game systems, and sends the player's group and reward requests. Little is stored
 * here: the main exception is the task list, fetched once and shared until a task advances or the
 * window opens or closes. Changes reach the window through two signals without data, after which
 * it reads the state again. Init and Deinit must be paired, since the subscriptions made in one
 * are cleared in the other.
 */
#include "client/ui_lobby/main_window/ui_main_window_model.h"
#include "client/ui_shared/rewards/ui_reward_window.h"

#include "client/core/persistence/persistence_system.h"
#include "client/core/ui_framework/ui_queue.h"
#include "client/lobby_scene/doll_camera_system.h"
#include "client/lobby_scene/lobby_doll_posture_system.h"
#include "client/lobby_scene/mesh_baker_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/notifications/last_online_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/meta_features/progression/contract_system.h"
#include "client/meta_features/progression/individual_marathon_system.h"
#include "client/meta_features/progression/marathon_system.h"
#include "client/meta_features/progression/task_system.h"
#include "client/meta_features/social/groups_system.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

UIMainWindowModel::UIMainWindowModel(IGameSystemLocator& locator,
                                     Handle<Client::LobbyDollActionReceiverView> receiverView,
                                     std::shared_ptr<Client::UIQueue> queue)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      TimeSystem(locator.GetSystem<Client::TimeSystem>()),
      FeatureHighlighterSystem(locator.GetSystem<Client::FeatureHighlighterSystem>()),
      LobbyDollActionReceiverView(std::move(receiverView)),
      UIQueue(std::move(queue)),
      groupsSystem(locator.GetSystem<GroupsSystem>()),
      marathonSystem(locator.GetSystem<MarathonSystem>()) {}

void UIMainWindowModel::Init() {
    UIWindowModelAsync::Init();
    // Dropped here and in Deinit, so that each opening asks TaskSystem afresh.
    taskList.reset();
    const GroupModel& group = groupsSystem.Group;
    // Member count, group state and leader each affect the ready buttons, so a change in any of
    // them gives the same signal.
    disposable +=
        Merge(group.Users.CountChanged, group.IsInited.Stream(), group.LeaderIndex.Stream()).Subscribe([this] {
            GroupStateChanged.Emit();
        });
    disposable += GameSystemLocator.GetSystem<AttributesSystem>().TaskAdvanced.Subscribe([this] {
        // The list must go before the signal: listeners ask for the tasks from inside their
        // handlers and would otherwise get the old list again.
        taskList.reset();
        TasksAdvanced.Emit();
    });
}

void UIMainWindowModel::Deinit() {
    UIWindowModelAsync::Deinit();
    taskList.reset();
    disposable.Clear();
}

bool UIMainWindowModel::TrySetLobbyFirstTime() const {
    auto& persistenceSystem = GameSystemLocator.GetSystem<PersistenceSystem>();
    // The key's presence decides, not its value, so it has to be checked before the write below. A
    // second call returns false.
    const bool first = !persistenceSystem.HasValue(InLobbyFirstTimeKey);
    persistenceSystem.SetData(InLobbyFirstTimeKey, true);
    return first;
}

void UIMainWindowModel::ResetDoll() const {
    const CustomizationModel& outfit = MetaModel.CustomizationModel;
    GameSystemLocator.GetSystem<LobbyDollPostureSystem>().ResetPosture();
    // The bake uses the items and colours that MetaModel holds at this moment, so the figure
    // returns to the player's current outfit.
    GameSystemLocator.GetSystem<MeshBakerSystem>().UpdateDollBake(outfit.ActiveItems, outfit.ItemColorIndices);
    GameSystemLocator.GetSystem<DollCameraSystem>().AdjustCamera(CameraAdjustmentType::Original);
}

bool UIMainWindowModel::IsGroupInited() const {
    return groupsSystem.Group.IsInited.Get();
}

bool UIMainWindowModel::IsSelfLeader() const {
    return MetaModel.Index == groupsSystem.Group.LeaderIndex.Get();
}

bool UIMainWindowModel::IsSelfReady() const {
    const GroupUser* const self = groupsSystem.Group.GetUserByIndex(MetaModel.Index);
    // A player with no entry in the group counts as not ready, which also leaves the window's back
    // action available.
    return self && self->ready;
}

Task<> UIMainWindowModel::ToggleGroupReady() {
    // Without the player's own entry there is no readiness to flip, so nothing is sent and the
    // window does not turn busy.
    if (!groupsSystem.Group.GetUserByIndex(MetaModel.Index)) return {};
    return TellGroup([this] { groupsSystem.ReadyUser(!IsSelfReady()); });
}

Task<> UIMainWindowModel::StartGroup() {
    return TellGroup([this] { groupsSystem.StartGroup(); });
}

Task<> UIMainWindowModel::RemoveUser(int index) {
    return TellGroup([this, index] { groupsSystem.RemoveUser(index); });
}

// The function is taken by value because the callers pass temporary lambdas and return at once;
// the coroutine's own copy lives through the wait. The busy mark is a local, so it lasts until the
// coroutine ends, also when send throws.
Task<> UIMainWindowModel::TellGroup(std::function<void()> send) {
    const auto busy = Busy();
    send();
    co_await Delay(Millis(FakeOperationDelayMs));
}

bool UIMainWindowModel::RetentionWiseRewarded() const {
    return MetaModel.RetentionWiseRewarded.Get();
}

bool UIMainWindowModel::OfflineStatus() const {
    // Asking uses the status up. The window therefore tests RetentionWiseRewarded first, and
    // swapping the two tests would spend the status on a player who already has the reward.
    return GameSystemLocator.GetSystem<LastOnlineSystem>().FlushOfflineStatus();
}

Task<> UIMainWindowModel::GetRetentionReward() {
    const auto busy = Busy();
    const MetaUniversalResponse reply = co_await GameSystemLocator.GetSystem<MetaSystem>().GetRetentionReward();
    // A refused request ends quietly, with no window queued.
    if (!reply.Success()) co_return;
    // The reward window is added before the queue is resumed, so that a queue which had already
    // finished has something to show.
    UIQueue->Add<UIRewardWindow>(std::make_shared<UIRewardWindowModel>(reply.reward, MetaModel));
    UIQueue->ResumeIfFinished();
}

bool UIMainWindowModel::ContractHasNotification() const {
    const auto& contract = MetaModel.ContractModel.CurrentContract;
    if (!contract) return false;
    const auto& contracts = GameSystemLocator.GetSystem<ContractSystem>();
    // Days count from 0, so a duration of 3 checks days 0, 1 and 2. If day 0 is taken and day 1 is
    // current but not taken, the answer is true at day 1. Days still to come are skipped, and a
    // duration of 0 gives false.
    for (int day = 0; day < contract->Content().daysDuration; ++day) {
        const bool due = contracts.IsPastReward(day) || contracts.IsCurrentReward(day);
        if (due && !contracts.IsRewardAlreadyTaken(day)) return true;
    }
    return false;
}

Task<std::vector<TaskData>> UIMainWindowModel::TaskList() {
    // The task itself is kept, not its result, so a second caller arriving before the answer waits
    // for the same request instead of sending another.
    if (!taskList) taskList = GameSystemLocator.GetSystem<TaskSystem>().GetTaskList();
    return *taskList;
}

Task<bool> UIMainWindowModel::TasksHasNotification() {
    const auto tasks = co_await TaskList();
    // Either a finished task or one the player has not seen is enough for the badge.
    co_return TaskDataListExtentions::HasCompleted(tasks) || TaskDataListExtentions::HasUnseen(tasks);
}

Task<std::vector<std::shared_ptr<UITaskModel>>> UIMainWindowModel::GetTaskRawModels() {
    // Built only for its conversion of the list; the local pointer keeps it alive across the wait
    // below.
    const auto tasksWindowModel = std::make_shared<UITasksWindowModel>(GameSystemLocator, false);
    co_return tasksWindowModel->ToTaskModels(co_await TaskList());
}

bool UIMainWindowModel::IsIndividualMarathonAvailable() const {
    return GameSystemLocator.GetSystem<IndividualMarathonSystem>().IsMarathonAvailable();
}

std::int64_t UIMainWindowModel::MarathonStartTime() const {
    return marathonSystem.CurrentMarathon().Content().startTime;
}

bool UIMainWindowModel::IsMarathonActive() const {
    return marathonSystem.IsMarathonActive();
}

bool UIMainWindowModel::IsMarathonLive() const {
    return marathonSystem.IsMarathonLive();
}

bool UIMainWindowModel::IsMarathonRewardable() const {
    return marathonSystem.IsMarathonRewardable();
}

Task<std::optional<BattleSeasonModel>> UIMainWindowModel::GetActiveBattleSeason() const {
    return GameSystemLocator.GetSystem<BattleSeasonSystem>().GetActiveSeason();
}

bool UIMainWindowModel::CheckForNotifications(const BattleSeasonModel& season) {
    return BattleSeasonSystem::CheckForNotifications(season);
}

}  // namespace Tavrin::Ostra::Client
