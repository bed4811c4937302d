// Makes a remote player's body follow what the room relays: its pose, its weapon and its actions.
#pragma once

#include <string>
#include <vector>

#include "common/battle_wire/battle_records.h"
#include "engine/reactive/observable_value.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class BattleProxySystemOnlineModel;
class CharacterSkin;
class WeaponRangeView;
class WeaponView;

class CharacterNetExternal final : public Component {
public:
    CharacterNetExternal();

    // The latest pose received, toward which the body eases.
    ObservableValue<Vec3> Position;
    ObservableValue<Quat> Rotation;

    void Init(int playerId, const BattleProxySystemOnlineModel& streams);
    void Deinit();
    // Empties its hands and stops moving.
    void Die();
    // Puts the body there at once.
    void Place(Vec3 position, Quat rotation);

    // Null while its hands are empty.
    WeaponView* CurrentWeapon() const { return currentWeapon.Get(); }

private:
    void FollowPose(int playerId, const BattleProxySystemOnlineModel& streams);
    void FollowActions(int playerId, const BattleProxySystemOnlineModel& streams);
    void MovementUpdate();
    void OnSetWeaponHandler(const PlayerWeapon& weapon);
    void DisableWeaponHandrel();
    void ReloadingHandler(bool val);
    void OnShootImpactHandler(const std::vector<ShootSync>& impacts);
    void HoldProp(const std::string& resourceId, Node& hand, Duration duration);
    void PutPropAway();
    void ShowWeapon(bool isShown) const;
    void DestroyWeapon();
    WeaponRangeView* RangeWeapon() const;

    CharacterSkin& skin;
    Handle<WeaponView> currentWeapon;
    Handle<Node> prop;  // A medkit or a grenade.
    // A new body stands at the origin until it is told where its player is.
    bool isPlaced = false;
    Subscription propTimer;
    DisposableGroup disposable;
    DisposableGroup commonDisposable;
};

}  // namespace Tavrin::Ostra::Client
