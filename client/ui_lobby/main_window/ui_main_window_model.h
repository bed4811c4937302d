// The main window's model, made once for each visit of the lobby. The window's badges and widgets ask it too.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window_model.h"
#include "client/meta_features/progression/battle_season_model.h"
#include "client/meta_features/progression/task_system.h"

namespace Tavrin::Ostra::Client {

class LobbyDollActionReceiverView;
class UIQueue;
class UITaskModel;

class UIMainWindowModel final : public UIWindowModelAsync {
public:
    static constexpr const char* InLobbyFirstTimeKey = "InLobbyFirstTime";
    // How long the window stays busy after a message to the group, which has no answer to wait for.
    static constexpr int FakeOperationDelayMs = 1000;

    UIMainWindowModel(IGameSystemLocator& locator, Handle<Client::LobbyDollActionReceiverView> receiverView,
                      std::shared_ptr<Client::UIQueue> queue);

    void Init() override;
    void Deinit() override;

    // Done once the window's first opening has ended, however it ended.
    Task<> FullyInitedTask() const { return fullyInited.GetTask(); }
    void TriggerFullInitialization() const { fullyInited.SetResult(); }

    // True only the first time on this device.
    bool TrySetLobbyFirstTime() const;
    void ResetDoll() const;

    bool IsGroupInited() const;
    bool IsSelfLeader() const;
    bool IsSelfReady() const;
    Task<> ToggleGroupReady();
    Task<> StartGroup();
    Task<> RemoveUser(int index);

    bool RetentionWiseRewarded() const;
    // True once after a long absence.
    bool OfflineStatus() const;
    Task<> GetRetentionReward();

    bool ContractHasNotification() const;
    Task<bool> TasksHasNotification();
    // The tasks as the tasks window would list them, without opening it.
    Task<std::vector<std::shared_ptr<UITaskModel>>> GetTaskRawModels();
    bool IsIndividualMarathonAvailable() const;
    std::int64_t MarathonStartTime() const;
    bool IsMarathonActive() const;
    bool IsMarathonLive() const;
    bool IsMarathonRewardable() const;
    Task<std::optional<BattleSeasonModel>> GetActiveBattleSeason() const;
    static bool CheckForNotifications(const BattleSeasonModel& season);

    IGameSystemLocator& GameSystemLocator;
    Client::MetaModel& MetaModel;
    Client::TimeSystem& TimeSystem;
    Client::FeatureHighlighterSystem& FeatureHighlighterSystem;
    const Handle<Client::LobbyDollActionReceiverView> LobbyDollActionReceiverView;
    const std::shared_ptr<Client::UIQueue> UIQueue;
    Subject<> GroupStateChanged;
    // A task counted something while the lobby was open; the next look at the list asks the server again.
    Subject<> TasksAdvanced;

private:
    Task<> TellGroup(std::function<void()> send);
    // The badge and the tooltip read one list of tasks at each opening.
    Task<std::vector<TaskData>> TaskList();

    GroupsSystem& groupsSystem;
    MarathonSystem& marathonSystem;
    CompletionSource<> fullyInited;
    std::optional<Task<std::vector<TaskData>>> taskList;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
