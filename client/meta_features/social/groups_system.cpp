/*
 * Keeps a local copy of the player's group and takes the player into battle when the server has
 * found a match. The public calls check the rules against that copy and send a message, but leave
 * the copy alone; it changes when the server's update, removal or a reconnect arrives.
 * ConnectedInit sets up those listeners and needs the pointers from Init. The end of a group is
 * both emitted and stored, so that it can be told later.
 */
#include "client/meta_features/social/groups_system.h"

#include <algorithm>

#include "client/core/logging/log_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/persistent_connection_system.h"
#include "common/meta_records/push_api.h"
#include "engine/async/waits.h"
#include "engine/data/json.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(GroupsSystem);

namespace {

// The pause in OnMatchFound between saving the battle's place and closing the window.
constexpr auto FakeOperationDelay = 100ms;

}  // namespace

const GroupUser* GroupModel::GetUserByIndex(int index) const {
    const auto user = std::ranges::find(Users, index, &GroupUser::IndexRounded);
    return user == Users.end() ? nullptr : &*user;
}

void GroupsSystem::Init(IGameSystemLocator& locator) {
    // The locator passed in has to be the state machine itself; the cast throws std::bad_cast for
    // any other object.
    gameStateMachine = &dynamic_cast<GameStateMachine&>(locator);
    metaModel = &locator.GetSystem<MetaModel>();
    persistentConnectionSystem = &locator.GetSystem<PersistentConnectionSystem>();
    userLocalSettingsSystem = &locator.GetSystem<UserLocalSettingsSystem>();
    ForgetGroup();
}

void GroupsSystem::Deinit() {
    // Ends the listeners, which capture this. hadGroup and untoldEnd are kept on purpose, so a
    // group's end can still be recognised and told afterwards.
    disposable.Clear();
    CancelTasks();
}

void GroupsSystem::ConnectedInit() {
    PersistentConnectionSystem& channel = *persistentConnectionSystem;
    // Lets this run again for a new connection without handling messages twice.
    disposable.Clear();
    disposable += channel.Listen(GroupsApiRemoveUser, [this](const std::string& body) {
        const std::string reason = FromJson<UserRemovedUpdate>(body).message;
        // A player who was in no group has nothing to be told: the server says so to everyone it has just met.
        const bool wasInGroup = std::exchange(hadGroup, false) || Group.IsInited.Get();
        ForgetGroup();
        if (!wasInGroup) return;
        // A message without a reason falls back to the general text. The key is stored as well as
        // emitted, for a window that opens later and calls TakeUntoldEnd.
        untoldEnd = reason.empty() ? std::string(KickedBodyCode) : reason;
        Kicked.Emit(*untoldEnd);
    });
    disposable += channel.Listen(GroupsApiUpdate,
                                 [this](const std::string& body) { OnGroupUpdated(FromJson<GroupUpdate>(body)); });
    disposable += channel.Listen(GroupsApiStart,
                                 [this](const std::string& body) { OnMatchFound(FromJson<MatchFoundData>(body)); });
    disposable +=
        channel.Listen(GroupsApiError, [this](const std::string& body) { OnError(FromJson<GroupError>(body)); });
    // The group may be gone after a lost connection; if it is not, the server sends it again.
    disposable +=
        channel.Listen(PersistentConnectionSystem::ReconnectEventKey, [this](const std::string&) { ForgetGroup(); });
}

// Besides friends, the player's own index is accepted, as long as the group does not list it yet.
// A full group refuses everyone.
bool GroupsSystem::CanAddUser(int approverIndex) const {
    const bool isKnown =
        approverIndex == metaModel->Index || Contains(metaModel->Friends.Friends, approverIndex, &FriendModel::Index);
    return !IsGroupLimitReached() && isKnown && !Group.GetUserByIndex(approverIndex);
}

bool GroupsSystem::CanStartGroup(int senderIndex, std::string& errorCode) const {
    // Whoever starts the battle needs no ready flag, as starting shows it. If leader 5 is not
    // ready but 8 is, 5 can start; if 8 is not ready either, the start is refused.
    const auto isSet = [senderIndex](const GroupUser& user) {
        return user.ready || user.IndexRounded() == senderIndex;
    };
    errorCode.clear();
    // The first rule broken gives the reason: leadership, then group size, then everyone online,
    // then everyone ready.
    if (senderIndex != Group.LeaderIndex.Get()) {
        errorCode = "item_group_error_leader";
    } else if (Group.Users.Count() <= 1) {
        errorCode = "item_group_error_not_enough_users";
    } else if (!std::ranges::all_of(Group.Users, &GroupUser::online)) {
        errorCode = "item_group_error_not_online";
    } else if (!std::ranges::all_of(Group.Users, isSet)) {
        errorCode = "item_group_error_not_ready";
    }
    return errorCode.empty();
}

// What is pressed while the channel is down would reach the server much later, maybe one that no longer has the group.
bool GroupsSystem::IsChannelOpen() {
    if (persistentConnectionSystem->IsOpen()) return true;
    LogSystem::Instance().LogWarning("[GroupsSystem] The push channel is down; the group's action is not sent.");
    // Takes the same way as an error from the server, so InteractionSystem shows it as a
    // notification.
    ErrorHappened.Emit(GroupError{NoConnectionCode});
    return false;
}

void GroupsSystem::AddUser(int approverIndex) {
    SendAbout(approverIndex, GroupsApiAddUser, CanAddUser(approverIndex), "add");
}

void GroupsSystem::RemoveUser(int approverIndex) {
    SendAbout(approverIndex, GroupsApiRemoveUser, CanRemoveUser(approverIndex), "remove");
}

// The ready flag in the local list stays as it is until the server sends the group again.
void GroupsSystem::ReadyUser(bool ready) {
    if (!IsChannelOpen()) return;
    persistentConnectionSystem->Send(GroupsApiReadyUser, ToJsonValue(GroupReadyMessage{metaModel->Index, ready}));
}

void GroupsSystem::StartGroup() {
    // The rules come before the channel: a start that breaks them is just logged, while a missing
    // connection is also reported through ErrorHappened.
    if (std::string reason; !CanStartGroup(metaModel->Index, reason)) {
        return LogSystem::Instance().LogError(
            fmt::format("[GroupsSystem] Unable to start group. senderIndex {}. Reason: {}.", metaModel->Index, reason));
    }
    if (!IsChannelOpen()) return;
    persistentConnectionSystem->Send(GroupsApiStart, ToJsonValue(GroupStartMessage{metaModel->Index}));
}

// The shared end of AddUser and RemoveUser, which pass in the verdict of their own check. The verb
// appears in the log alone; messageKey decides what the server is asked to do.
void GroupsSystem::SendAbout(int approverIndex, const char* messageKey, bool allowed, std::string_view verb) {
    if (!allowed) {
        return LogSystem::Instance().LogError(
            fmt::format("[GroupsSystem] Unable to {} user. senderIndex {}, approverIndex {}.", verb, metaModel->Index,
                        approverIndex));
    }
    if (!IsChannelOpen()) return;
    persistentConnectionSystem->Send(messageKey, ToJsonValue(UserPairMessage{metaModel->Index, approverIndex}));
}

// Leaves hadGroup alone. After a reconnect has emptied the copy, a removal message can thus still
// tell that the player was in a group.
void GroupsSystem::ForgetGroup() {
    Group.IsInited.Set(false);
    Group.Users.Clear();
}

void GroupsSystem::OnGroupUpdated(const GroupUpdate& update) {
    // Outlives the local copy, which a reconnect clears; the next removal message resets it.
    hadGroup = true;
    Group.IsInited.Set(true);
    Group.LeaderIndex.Set(WireInteger(update.leaderIndex));
    // Each update carries the full list, so a user missing from it drops out of the group here.
    Group.Users.ReplaceAll(update.users);
}

void GroupsSystem::OnError(const GroupError& error) {
    LogSystem::Instance().LogWarning("[GroupsSystem] Error while operating with groups. Reason: " + error.message);
    ErrorHappened.Emit(error);
}

std::vector<int> GroupsSystem::Mates() const {
    std::vector<int> mates;
    for (const GroupUser& user : Group.Users) {
        // For a group of 5, 8 and 9, player 8 gets 5 and 9.
        if (user.IndexRounded() != metaModel->Index) mates.push_back(user.IndexRounded());
    }
    return mates;
}

// The match is taken by value, so the coroutine owns it and does not depend on the temporary that
// the listener parsed.
Task<> GroupsSystem::OnMatchFound(MatchFoundData match) {
    // Being ready is consent to this one battle.
    ReadyUser(false);
    // Built before the pause, so the battle gets the mates as they were when the match was found,
    // even if the group changes meanwhile.
    const MatchmakingToBattlePayload payload{.MetaPackage = MetaDataGatherer(*gameStateMachine).Gather(),
                                             .roomId = match.roomId,
                                             .modeId = match.modeId,
                                             .locationId = match.locationId,
                                             .isRuntime = match.isRuntime,
                                             .GroupMates = Mates()};
    // Room, location and mode are saved before the pause and the change of state, so they are
    // already stored when the battle begins.
    userLocalSettingsSystem->BattleRoomId = match.roomId;
    userLocalSettingsSystem->BattleLocationId = match.locationId;
    userLocalSettingsSystem->BattleModeId = match.modeId;
    userLocalSettingsSystem->Save();
    co_await Delay(FakeOperationDelay);
    UISystem::Instance().CloseTopMostWindow();
    gameStateMachine->ChangeState(GameStateType::Battle, payload);
}

}  // namespace Tavrin::Ostra::Client
