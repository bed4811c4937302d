// Shows soldiers and weapons without a battle: the real content, art and views, driven through their skins.
#pragma once

#include <memory>
#include <string>

#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/weapons/pool_system.h"
#include "client/core/resources/resource_system.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {

class SkinsMeshBaker;
class WeaponView;
struct WeaponContentDataDocument;

// Keys of the art; an empty one is not worn.
struct Costume {
    std::string Outfit = "recruit";
    std::string Head = "light";
    std::string Hair = "crop";
    std::string Helmet = "combat";
    std::string Backpack = "patrol";
    int Colour = 0;
};

// It needs a loop.
class Studio {
public:
    Studio();
    ~Studio();

    // Each stands on a node of its own in the active scene, with its one view shown.
    CharacterSkin& AddSoldier(Vec3 position, float yaw, const Costume& costume = {});
    CharacterSkin& AddArms(Vec3 position, float yaw, const Costume& costume = {});
    // Puts a weapon, by its key as "wren", in the hands. Destroy the view's node to take it away.
    WeaponView& Arm(CharacterSkin& skin, const std::string& weapon);
    // Starts the view again, as a respawn does.
    void Revive(CharacterSkin& skin);

    // The key of a weapon's art.
    static std::string KeyOf(const WeaponContentDataDocument& weapon);

    ScopedContent Content;
    ResourceSystem Resources;
    PoolSystem Pools;
    WeaponSkinBakeSystem WeaponSkins;

private:
    SkinsMeshBaker& baker;
    std::shared_ptr<PlayerModelBase> player;
};

}  // namespace Tavrin::Ostra::Client
