// The rules for buying a weapon's skins and putting them on.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "common/content/weapon_content.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

// The checks return a plain answer at once from the content documents handed in, while the two
// actions take content ids and return a task that holds the server-style response.
class WeaponSkinSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    bool CanSetWeaponSkin(const WeaponContentDataDocument& weaponContent,
                          const WeaponSkinContentDataDocument& skinContent) const;
    bool CanBuyWeaponSkin(const WeaponContentDataDocument& weaponContent,
                          const WeaponSkinContentDataDocument& skinContent) const;
    // Takes no weapon, because the price depends on the skin alone.
    bool IsEnoughMoneyToBuy(const WeaponSkinContentDataDocument& skinContent) const;

    // The outcome is known only once the task has been awaited.
    Task<MetaUniversalResponse> SetWeaponSkin(const std::string& weaponContentId,
                                              const std::string& weaponSkinContentId);
    Task<MetaUniversalResponse> BuyWeaponSkin(const std::string& weaponContentId,
                                              const std::string& weaponSkinContentId);

private:
    // Both pointers start as null and own nothing, so this class doesn't keep the systems alive.
    MetaSystem* metaSystem = nullptr;
    MetaModel* metaModel = nullptr;
};

}  // namespace Tavrin::Ostra::Client
