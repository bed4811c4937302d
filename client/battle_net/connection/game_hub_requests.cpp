/*
 * Implements the calls to the room on top of GameHubProxy. Requests go through Invoke with a time
 * limit, and Recovered turns a failure into a value that the caller can use: false, an error
 * response or an empty optional. One-way calls go through Send and return nothing. Cancellation
 * passes through the recovery unchanged, so code after a co_await on a request may never run.
 */
#include "client/battle_net/connection/game_hub.h"
#include "client/battle_net/protocol/game_hub_proxy.h"
#include "client/core/logging/log_system.h"

namespace Tavrin::Ostra::Client {

using namespace HubOperations;

namespace {

// Request in the proxy also caps the wait at its own ReplyTimeout, so raising a limit here beyond
// that has no effect.
constexpr Duration RequestTimeout = 2000ms;
constexpr Duration AwaitingRoomTimeout = 5000ms;
constexpr Duration RoomInfoTimeout = 1000ms;

// The reply, or what `recover` makes of the failure's text. A request called off (the link was made anew under it) is
// no failure: it ends its waiter quietly.
template <class T, class Recover>
Task<T> Recovered(Task<T> reply, Recover recover) {
    // The order of the handlers matters: catch (...) would also take TaskCancelled and turn a
    // request that was called off into a made-up answer.
    try {
        co_return co_await reply;
    } catch (const TaskCancelled&) {
        throw;
    } catch (...) {
        // The failure's text has to be taken inside the handler, since std::current_exception
        // gives the exception only while it is being handled.
        co_return recover(Describe(std::current_exception()));
    }
}

// Without a complaint the failure leaves no trace in the log. The pointer is kept until the reply
// comes, so pass a string literal or other text that lives that long.
Task<bool> FalseOnFailure(Task<bool> reply, const char* complaint = nullptr) {
    return Recovered(std::move(reply), [complaint](const std::string& failure) {
        if (complaint) LogSystem::Instance().LogError(complaint + failure);
        return false;
    });
}

// Whatever the reply says counts as an answer, so even a reply of false becomes true. A failure is
// thrown on by co_await and never reaches the co_return.
Task<bool> IsAnswered(Task<bool> reply) {
    co_await reply;
    co_return true;
}

}  // namespace

Task<> GameHub::SendPing() {
    // A server that stays silent for 2 seconds shows up here as false and leaves as a
    // cancellation.
    if (!co_await PingWithTimeout(RequestTimeout)) throw TaskCancelled();
}

Task<bool> GameHub::PingWithTimeout(Duration timeout) {
    // This works from the inside out: Invoke sends the ping, IsAnswered makes a reply true, and
    // FalseOnFailure makes a failure false.
    return FalseOnFailure(IsAnswered(Proxy().Invoke(timeout, PingAsync)));
}

Task<bool> GameHub::JoinBattle(std::string userId, std::string roomId, std::string modeId, std::string locationId) {
    return FalseOnFailure(Proxy().Invoke(RequestTimeout, JoinBattleAsync, userId, roomId, modeId, locationId));
}

Task<bool> GameHub::JoinBattleRuntime(std::string userId, std::string roomId) {
    return FalseOnFailure(Proxy().Invoke(RequestTimeout, JoinToRoomRuntimeAsync, userId, roomId));
}

Task<bool> GameHub::CheckAwaitingRoom(std::string guid) {
    return FalseOnFailure(Proxy().Invoke(AwaitingRoomTimeout, CheckAwaitingRoomAsync, guid),
                          "Can not get information about awaiting player! ");
}

Task<bool> GameHub::CheckRoom(std::string roomId) {
    return FalseOnFailure(Proxy().Invoke(RequestTimeout, CheckRoomAsync, roomId),
                          "Can not get information about room! ");
}

Task<bool> GameHub::ReconnectToRoom(std::string guid) {
    // If CheckAccess gives false, && stops before Invoke and nothing is sent. This method is
    // itself a coroutine, and guid, taken by value, lives in its frame across the wait.
    co_return CheckAccess() && co_await FalseOnFailure(Proxy().Invoke(RequestTimeout, ReconnectToRoomAsync, guid));
}

Task<BattlePurchaseResponse> GameHub::PurchaseBattleItem(std::string storeItemId) {
    // The failure's text is handed to CreateErrorResponse, so the caller gets a response to show
    // and not an exception.
    return Recovered(Proxy().Invoke(RequestTimeout, PurchaseBattleItemAsync, storeItemId),
                     BattlePurchaseResponse::CreateErrorResponse);
}

Task<std::optional<RoomInfoSync>> GameHub::GetRoomInfo(std::string guid) {
    // The failure's text is dropped here, so the log tells that the request failed but not why.
    return Recovered(Proxy().Invoke(RoomInfoTimeout, GetRoomInfoAsync, guid), [](const std::string&) {
        LogSystem::Instance().LogWarning("Can't get room info");
        return std::optional<RoomInfoSync>();
    });
}

// From here on nothing waits for a reply, and these methods do not tell the caller about a message
// that is lost.
void GameHub::LeaveBattle() {
    Proxy().Send(LeaveBattleAsync);
}

void GameHub::RuntimeReconnect(const std::string& guid, const std::vector<std::string>& playersGuid) {
    Proxy().Send(RuntimeReconnectAsync, guid, playersGuid);
}

void GameHub::Respawn(Vec3 position, Quat rotation) {
    Proxy().Send(RespawnAsync, position, rotation);
}

void GameHub::InPointStay(bool val) {
    Proxy().Send(InPointStayAsync, val);
}

void GameHub::UseMedKit() {
    Proxy().Send(UseMedKitAsync);
}

void GameHub::Hit(const HitSync& sync) {
    Proxy().Send(HitAsync, sync);
}

void GameHub::GrenadeHit(int targetId, float distance, Vec3 hitPosition, Vec3 hitDirection) {
    Proxy().Send(GrenadeHitAsync, targetId, distance, hitPosition, hitDirection);
}

// The whole list travels in one operation, not in one message for each impact.
void GameHub::ShootImpact(const std::vector<ShootSync>& sync) {
    Proxy().Send(ShootImpactAsync, sync);
}

void GameHub::Shoot() {
    Proxy().Send(ShootAsync);
}

// This one definition overrides SetWeapon of both interfaces, so a change here reaches the callers
// of either.
void GameHub::SetWeapon(const WeaponSync& sync) {
    Proxy().Send(SetWeaponAsync, sync);
}

void GameHub::ThrowGrenade(Vec3 direction, Vec3 position, Quat rotationQuaternion, const std::string& guid) {
    Proxy().Send(ThrowGrenadeAsync, direction, position, rotationQuaternion, guid);
}

void GameHub::StartThrowGrenade() {
    Proxy().Send(StartThrowGrenadeAsync);
}

void GameHub::DetonateGrenade(const std::string& guid) {
    Proxy().Send(DetonateGrenadeAsync, guid);
}

void GameHub::SpawnPointEngaged(int index) {
    Proxy().Send(SpawnPointEngagedAsync, index);
}

// The method and its operation are spelled differently, so a text search for one does not find the
// other.
void GameHub::CollcetWeaponDrop(const std::string& dropGuid) {
    Proxy().Send(CollectDropWeaponAsync, dropGuid);
}

// Inside the class the plain name MovementSync means this method, so the parameter's type needs
// Client:: in front. The same goes for RotationSync and LookSync.
void GameHub::MovementSync(const Client::MovementSync& sync) {
    Proxy().Send(MovementSyncAsync, sync);
}

void GameHub::RotationSync(const Client::RotationSync& sync) {
    Proxy().Send(RotationSyncAsync, sync);
}

void GameHub::LookSync(const Client::LookSync& sync) {
    Proxy().Send(LookSyncAsync, sync);
}

void GameHub::SetCrouch(bool val) {
    Proxy().Send(SetCrouchAsync, val);
}

void GameHub::Jump(bool val) {
    Proxy().Send(JumpAsync, val);
}

void GameHub::Grounded(bool val) {
    Proxy().Send(GroundedAsync, val);
}

void GameHub::Reload(bool val) {
    Proxy().Send(ReloadAsync, val);
}

void GameHub::IsShooting(bool val) {
    Proxy().Send(IsShootingAsync, val);
}

void GameHub::DisableWeapon() {
    Proxy().Send(DisableWeaponAsync);
}

}  // namespace Tavrin::Ostra::Client
