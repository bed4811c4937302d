// A party of up to four friends over the push channel, whose leader starts a battle for all. The server's messages
// replace the local copy of the group.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "common/meta_records/push_records.h"
#include "engine/async/task.h"
#include "engine/reactive/observable_list.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class GameStateMachine;

struct GroupModel {
    int Index = 0;
    ObservableValue<bool> IsInited;  // The user belongs to a group.
    ObservableValue<int> LeaderIndex;
    ObservableList<GroupUser> Users;  // The user included.

    // Null for anyone else; valid until the group next changes.
    const GroupUser* GetUserByIndex(int index) const;
};

class GroupsSystem final : public IGameSystem, public TaskOwner {
public:
    static constexpr int GroupSizeLimit = 4;
    static constexpr const char* KickedBodyCode = "item_group_kick_body";
    static constexpr const char* NoConnectionCode = "item_group_error_no_connection";

    Subject<GroupError> ErrorHappened;
    // The user is no longer in a group; it carries the text key that tells them why.
    Subject<std::string> Kicked;
    GroupModel Group;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override;
    // Starts listening, once the channel is open.
    void ConnectedInit();

    bool IsGroupLimitReached() const { return Group.Users.Count() >= GroupSizeLimit; }
    bool CanAddUser(int approverIndex) const;
    bool CanRemoveUser(int approverIndex) const { return Group.GetUserByIndex(approverIndex) != nullptr; }
    // A refusal sets the text key that tells the player why.
    bool CanStartGroup(int senderIndex, std::string& errorCode) const;

    void AddUser(int approverIndex);
    void RemoveUser(int approverIndex);
    void ReadyUser(bool ready);
    void StartGroup();
    // Why the group ended, until a window has told the player: the end is often heard before the lobby is on screen,
    // as when a restarted server says so to a game coming back from a battle.
    std::optional<std::string> TakeUntoldEnd() { return std::exchange(untoldEnd, std::nullopt); }
    // User indices of the others in the user's group; none alone.
    std::vector<int> Mates() const;

private:
    bool IsChannelOpen();
    void SendAbout(int approverIndex, const char* messageKey, bool allowed, std::string_view verb);
    void ForgetGroup();
    void OnGroupUpdated(const GroupUpdate& update);
    void OnError(const GroupError& error);
    Task<> OnMatchFound(MatchFoundData match);

    GameStateMachine* gameStateMachine = nullptr;
    MetaModel* metaModel = nullptr;
    PersistentConnectionSystem* persistentConnectionSystem = nullptr;
    UserLocalSettingsSystem* userLocalSettingsSystem = nullptr;
    DisposableGroup disposable;
    // The server had the user in a group when last heard of; kept while the lobby and the channel come and go.
    bool hadGroup = false;
    std::optional<std::string> untoldEnd;
};

}  // namespace Tavrin::Ostra::Client
