// The streams of an online battle, with those through which remote characters follow their players.
#pragma once

#include "client/battle_model/gateway/battle_proxy_system_model.h"

namespace Tavrin::Ostra::Client {

// One report belongs to one entity but may carry several sync records.
struct OnShootImpactData {
    int EntityId = 0;
    std::vector<ShootSync> Sync;
};

struct OnSetWeaponData {
    int EntityId = 0;
    WeaponSync Sync;
};

// The names below are aliases of this one type, so overloads cannot tell a jump from a crouch;
// only the stream it came through can.
struct PlayerFlagData {
    int EntityId = 0;
    bool Val = false;
};

using OnSetCrouchData = PlayerFlagData;
using OnJumpData = PlayerFlagData;
using OnGroundedData = PlayerFlagData;
using OnReloadingData = PlayerFlagData;
using IsShootingData = PlayerFlagData;

struct PlayerJumpEventArgs {
    int PlayerId = 0;
};

// Movement, rotation and look arrive as whole lists in a single emission, while weapon and flag
// changes come one entity at a time, named by EntityId.
class BattleProxySystemOnlineModel final : public BattleProxySystemModel {
public:
    Subject<OnShootImpactData> OnShootImpact;
    Subject<int> OnShoot;  // A player id.
    Subject<std::vector<MovementSync>> OnUpdateMovement;
    Subject<std::vector<RotationSync>> OnUpdateRotation;
    Subject<std::vector<LookSync>> OnUpdateLook;
    Subject<OnSetWeaponData> OnSetWeapon;
    Subject<OnSetCrouchData> OnSetCrouch;
    Subject<OnJumpData> OnJump;
    Subject<OnGroundedData> OnGrounded;
    Subject<OnReloadingData> OnReloading;
    Subject<IsShootingData> OnIsShooting;
    // Carries no value; its arrival is the whole message.
    Subject<> OnRejectReconnection;
    Subject<int> OnDisableWeapon;  // A player id.
};

}  // namespace Tavrin::Ostra::Client
