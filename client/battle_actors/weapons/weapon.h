// A weapon in the local player's hands: drawing it, the check for a target, and the loop that fires it.
#pragma once

#include <memory>
#include <optional>

#include "client/battle_model/model/player_weapons_model.h"
#include "engine/scene/node.h"

namespace engine {
struct RaycastHit;
}

namespace Tavrin::Ostra::Client {

class BattleModel;
class CharacterSkin;
class CharacterWeapons;
class WeaponView;
struct SystemBattleConfig;

enum class WeaponCategory { Range = 0, Melee = 1 };

// What a weapon is wired to.
struct WeaponContext {
    std::shared_ptr<Client::PlayerWeaponModel> PlayerWeaponModel;
    std::shared_ptr<Client::PlayerDynamicWeaponModel> PlayerDynamicWeaponModel;
    CharacterWeapons* WeaponsComponent = nullptr;
    PlayerWeaponsModel* WeaponsModel = nullptr;
    Handle<Node> StartShootPoint;
    Handle<const Client::BattleModel> BattleModel;
    const Client::SystemBattleConfig* SystemBattleConfig = nullptr;
    Client::CharacterSkin* CharacterSkin = nullptr;
};

class Weapon : public Component {
public:
    // An enemy is close under the crosshair while this weapon reloads.
    ObservableValue<bool> PistolSwitchTrigger;
    // The fire button is down. It counts for nothing while automatic fire is on.
    ObservableValue<bool> HandleShoot;

    virtual WeaponCategory GetWeaponCategory() const = 0;
    Client::PlayerWeaponModel& PlayerWeaponModel() const { return *context.PlayerWeaponModel; }
    Client::PlayerDynamicWeaponModel& PlayerDynamicWeaponModel() const { return *context.PlayerDynamicWeaponModel; }

    // The node carries the weapon's view.
    void Init(WeaponContext wiring);
    void Deinit();
    // It can fire once its draw time is over.
    virtual void DrawWeapon();
    // Puts it away, ending whatever it was doing.
    virtual void Disable();

    void SetHandleShoot(bool val) { HandleShoot.Set(val); }

protected:
    virtual void PostInit() {}
    virtual void Active();
    virtual void SetShooting(bool val);
    virtual void StartShoot();
    virtual void Shoot() = 0;

    void Show();
    std::optional<RaycastHit> Trace(Vec3 direction, float range) const;
    // Reports a struck hit zone, if it is an enemy's.
    void Hit(const Node& zone, Vec3 hitPosition, Vec3 hitDirection);

    float Parameter(ParameterType type) const { return PlayerWeaponModel().GetParameterValue(type); }
    Millis FireRate() const { return Millis(Parameter(ParameterType::FireRate)); }
    // The speed at which a clip fills the given time.
    static float ClipSpeed(float clipSeconds, Duration time);

    WeaponContext context;
    WeaponView* view = nullptr;
    LayerMask layer = 0;  // Of the target check.
    DisposableGroup disposable;

private:
    void StartFireLoop();
    void Animate();
    void CheckTarget();
    bool IsEnemy(const Node& struck) const;

    Subscription pause;
};

}  // namespace Tavrin::Ostra::Client
