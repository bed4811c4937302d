// Tells the room what the local character does, for the other players to see. It speaks only of changes.
#pragma once

#include "common/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

class IBattleNetPlayerSyncProxy;
class PlayerModelBase;
struct PlayerWeaponSlotModel;

class CharacterNetInternal final : public Component {
public:
    // Begins with the whole state: weapon, flags, position and, last, rotation. A second call replaces the first.
    void Init(const PlayerModelBase& playerModel, IBattleNetPlayerSyncProxy& battleNetPlayerSyncProxy);
    void Deinit();

private:
    void SetWeaponHandler(const PlayerWeaponSlotModel& slot);
    void SubscribeMovement();
    void UpdateMovement();
    void UpdateRotation();
    void UpdateLookAngle(float angle);

    IBattleNetPlayerSyncProxy* proxy = nullptr;
    int playerId = 0;
    float beforeLook = 0;
    Vec3 beforePos{0};
    Quat beforeRot;
    DisposableGroup disposable;
    DisposableGroup currentWeaponDisposable;
};

}  // namespace Tavrin::Ostra::Client
