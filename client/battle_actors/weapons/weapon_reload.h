// Refills a firearm's magazine from its reserve, holding its fire meanwhile.
#pragma once

#include <memory>

#include "client/battle_model/model/player_weapons_model.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

class WeaponRangeView;

class WeaponReload : public Component {
public:
    bool InfinityAmmo = false;  // The reserve is never used up.

    void Init(WeaponRangeView& weaponView, std::shared_ptr<PlayerWeaponModel> playerWeaponModel,
              std::shared_ptr<PlayerDynamicWeaponModel> playerDynamicWeaponModel);
    // Reloads run only between these two. Clear ends the one under way.
    void Active() { isActive = true; }
    void Clear();
    // Does nothing while one is under way.
    void Reload();

protected:
    virtual void Begin() = 0;

    int MagazineSize() const;
    Millis ReloadingTime() const;
    void SetReloading(bool value);
    // From the reserve into the magazine.
    void Load(int cartridges);
    // Plays the sound, and calls `then` when the time is up.
    void Work(Duration time, std::function<void()> then);

    std::shared_ptr<PlayerDynamicWeaponModel> state;

private:
    WeaponRangeView* view = nullptr;
    std::shared_ptr<PlayerWeaponModel> weapon;
    bool isActive = false;
    Subscription timer;
};

// The whole magazine at once, at the end.
class WeaponReloadBarrel final : public WeaponReload {
    void Begin() override;
};

// One cartridge at a time, until it is full or the player wants to fire.
class WeaponReloadSingle final : public WeaponReload {
    void Begin() override;
};

}  // namespace Tavrin::Ostra::Client
