// Everything that a client asks of a room: each operation's code, its result and its arguments.
#pragma once

#include <cstdint>

#include "common/battle_wire/battle_records.h"
#include "engine/reactive/observable.h"

namespace Tavrin::Ostra::Client {

// Binds each operation's numeric code to the types of its reply and arguments, so that a call and
// its handler are checked against one declaration. Only the code exists at run time; Result and
// Arguments live in the type, where WriteOperation and ReadOperation deduce them. Both sides must
// build with the same codes and the same order of arguments, as a message tells its arguments
// apart by position alone.
template <class Result, class... Arguments>
struct HubOperation {
    std::uint8_t Code;
};

// An operation whose reply carries nothing.
template <class... Arguments>
using HubCommand = HubOperation<Unit, Arguments...>;

namespace HubOperations {

using UserId = std::string;
using RoomId = std::string;
using ContentId = std::string;
using Guid = std::string;

// The user lies under key 0, the room under 1, the mode under 2 and the location under 3. All four
// are plain strings, so the compiler accepts them in a wrong order.
inline constexpr HubOperation<bool, UserId, RoomId, ContentId, ContentId> JoinBattleAsync{0};  // Mode, then location.
inline constexpr HubCommand<MovementSync> MovementSyncAsync{1};
inline constexpr HubCommand<RotationSync> RotationSyncAsync{2};
inline constexpr HubCommand<LookSync> LookSyncAsync{3};
inline constexpr HubCommand<std::vector<ShootSync>> ShootImpactAsync{4};
inline constexpr HubCommand<HitSync> HitAsync{5};
inline constexpr HubCommand<WeaponSync> SetWeaponAsync{6};
inline constexpr HubCommand<bool> SetCrouchAsync{7};
inline constexpr HubCommand<bool> JumpAsync{8};
inline constexpr HubCommand<bool> GroundedAsync{9};
inline constexpr HubCommand<bool> ReloadAsync{10};
inline constexpr HubCommand<bool> IsShootingAsync{11};
// With no arguments, the message holds the hub's id and nothing else.
inline constexpr HubCommand<> DisableWeaponAsync{12};
inline constexpr HubCommand<> UseMedKitAsync{13};
inline constexpr HubCommand<> LeaveBattleAsync{14};
// Codes are written out, and 15 is unused here, so adding an operation does not renumber the rest.
inline constexpr HubCommand<UserId, std::vector<UserId>> RuntimeReconnectAsync{16};  // With the players it knows of.
inline constexpr HubOperation<bool> PingAsync{17};
inline constexpr HubCommand<Vec3, Quat> RespawnAsync{18};
inline constexpr HubOperation<bool, UserId> CheckAwaitingRoomAsync{19};
inline constexpr HubOperation<bool, UserId> ReconnectToRoomAsync{20};
inline constexpr HubOperation<std::optional<RoomInfoSync>, UserId> GetRoomInfoAsync{21};
inline constexpr HubOperation<bool, UserId, RoomId> JoinToRoomRuntimeAsync{22};
inline constexpr HubOperation<bool, RoomId> CheckRoomAsync{23};
inline constexpr HubCommand<bool> InPointStayAsync{24};
inline constexpr HubCommand<> StartThrowGrenadeAsync{25};
inline constexpr HubCommand<Vec3, Vec3, Quat, Guid> ThrowGrenadeAsync{26};  // Direction, then position.
inline constexpr HubCommand<Guid> DetonateGrenadeAsync{27};
// Position comes before direction here, the reverse of ThrowGrenadeAsync; both are Vec3, so a swap
// still compiles.
inline constexpr HubCommand<int, float, Vec3, Vec3> GrenadeHitAsync{28};  // Target, distance, position, direction.
inline constexpr HubCommand<int> SpawnPointEngagedAsync{29};
inline constexpr HubCommand<> ShootAsync{30};
inline constexpr HubOperation<BattlePurchaseResponse, ContentId> PurchaseBattleItemAsync{31};
inline constexpr HubCommand<ContentId, ContentId, Vec3, int, QualityType> DropWeaponAsync{32};  // Weapon, then skin.
inline constexpr HubCommand<Guid> CollectDropWeaponAsync{33};

}  // namespace HubOperations

}  // namespace Tavrin::Ostra::Client
