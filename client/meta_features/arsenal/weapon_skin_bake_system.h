// Dresses a weapon in the scene with a skin.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class WeaponSkinBakeSystem final : public IGameSystem, public ActiveInstance<WeaponSkinBakeSystem> {
public:
    void Init(IGameSystemLocator& /*locator*/) override { SetInstance(); }
    void Deinit() override { ClearInstance(); }

    // The node carries the weapon's renderer itself. An empty id leaves it as it is.
    void UpdateWeaponSkin(Node& weaponInstance, const std::string& weaponSkinContentId);
};

}  // namespace Tavrin::Ostra::Client
