// A bot's simplified weapon: it fires by itself at any enemy in front of its muzzle, and never runs out of cartridges.
#pragma once

#include <memory>

#include "client/battle_model/model/player_dynamic_weapon_model.h"
#include "client/core/persistence/time_cache.h"
#include "engine/math/math.h"
#include "engine/scene/node.h"

namespace engine {
struct RaycastHit;
}

namespace Tavrin::Ostra::Client {

class BattleModel;
class BattleProxySystem;
class CharacterSkin;
class PlayerModelBase;
class WeaponRangeView;
struct PlayerWeaponModel;
struct SystemBattleConfig;

// Its node also carries the weapon's WeaponRangeView.
class WeaponBot final : public Component {
public:
    void Init(Node& shootPoint, std::shared_ptr<PlayerDynamicWeaponModel> playerDynamicWeaponModel,
              const BattleModel& battle, const SystemBattleConfig& config, PlayerModelBase& playerModel,
              BattleProxySystem& battleProxySystem, CharacterSkin& skin);
    // Stops everything, also a draw that is under way.
    void Deinit();

    // Shows the weapon. Once drawn it is loaded, and from then on it looks for targets.
    void DrawWeapon();
    void Disable();
    void ReInit();
    void Reload();
    void TryReload();
    void SetShooting(bool val);
    void StartAutoShooting();
    void StopAutoShooting() { targetCheck.Dispose(); }
    float GetParameterValue(ParameterType parameterType) const;

private:
    const PlayerWeaponModel& FirstWeapon() const;
    void Active();
    void CheckTarget();
    bool IsTarget(const RaycastHit& hit) const;
    void StartShoot();
    void Shoot();
    void Hit(const RaycastHit& hit);

    Handle<Node> startShootPoint;
    Handle<WeaponRangeView> view;
    std::shared_ptr<PlayerDynamicWeaponModel> state;
    std::shared_ptr<PlayerModelBase> owner;
    Handle<const BattleModel> battleModel;
    Handle<BattleProxySystem> gateway;
    LayerMask layer = 0;
    TimeCache<const Node*> timeCache{500, 250};
    Subscription targetCheck;
    Subscription pause;
    Subscription reload;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
