/*
 * Characters are built from a node with a CharacterSkin, a first or third person view beneath it
 * and meshes baked onto that view. Revive then initialises the skin and view against one player
 * model that all skins share. Arm comes afterwards, since it picks the weapon's view by the one
 * that the skin already has.
 */
#include "tests/support/studio.h"

#include "client/battle_actors/model_utilities/skins_mesh_baker.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/battle_actors/weapons/weapon_view.h"
#include "client/battle_model/model/player_other_model.h"
#include "common/content/weapon_content.h"
#include "engine/physics/layers.h"
#include "engine/scene/resources.h"
#include "engine/scene/stage.h"

namespace Tavrin::Ostra::Client {
namespace {

// The suffix goes into the model's name but not the material's: "outfits", "recruit", "_tp" and 0
// give models/outfits/recruit_tp and materials/outfits/recruit_0. So both views of an outfit share
// its materials.
MeshPair Part(const std::string& group, const std::string& key, const char* suffix, int colour) {
    return {Resources::Require<ObjectTemplate>("models/" + group + "/" + key + suffix),
            Resources::Require<Material>(fmt::format("materials/{}/{}_{}", group, key, colour))};
}

CharacterSkin& AddBody(Vec3 position, float yaw) {
    Node& body = Stage::ActiveScene().AddChild("Character");
    body.SetPose(position, Euler(0, yaw, 0));
    return body.Add<CharacterSkin>();
}

}  // namespace

Studio::Studio()
    : Pools(Stage::Persistent().AddChild("Pools")),
      baker(Stage::Persistent().AddChild("Baker").Add<SkinsMeshBaker>()),
      player(std::make_shared<ReplicantPlayerModel>()) {
    // The systems are started by hand, with a locator of no systems, in place of a running game.
    NoSystems locator;
    Resources.Init(locator);
    WeaponSkins.Init(locator);
    Pools.Init(locator);
    Pools.InitWhenContentReady();
}

Studio::~Studio() = default;

CharacterSkin& Studio::AddSoldier(Vec3 position, float yaw, const Costume& costume) {
    // Outfit and head are always baked, so their keys must not be empty. The head keeps colour 0
    // whatever the costume's colour.
    std::vector<MeshPair> parts{Part("outfits", costume.Outfit, "_tp", costume.Colour),
                                Part("heads", costume.Head, "", 0)};
    for (const auto& [group, key] :
         {std::pair{"hair", costume.Hair}, {"helmets", costume.Helmet}, {"backpacks", costume.Backpack}}) {
        if (!key.empty()) parts.push_back(Part(group, key, "", costume.Colour));
    }

    CharacterSkin& skin = AddBody(position, yaw);
    auto& view = ThirdPersonView::Create(skin.GetNode());
    // The view has to exist before the bake, which takes its data provider from the view's node.
    view.OutlineView.emplace(baker.Bake(view.GetNode().Require<MeshBakerDataProvider>(), parts));
    skin.ThirdPersonView = view;
    Revive(skin);
    return skin;
}

// Bakes only the outfit, in its first person model; the costume's head, hair, helmet and backpack
// play no part here.
CharacterSkin& Studio::AddArms(Vec3 position, float yaw, const Costume& costume) {
    CharacterSkin& skin = AddBody(position, yaw);
    auto& view = FirstPersonView::Create(skin.GetNode());
    baker
        .Bake(view.GetNode().Require<MeshBakerDataProvider>(), {Part("outfits", costume.Outfit, "_fp", costume.Colour)})
        .SetLayer(Layers::FirstPerson);
    skin.FirstPersonView = view;
    Revive(skin);
    return skin;
}

void Studio::Revive(CharacterSkin& skin) {
    // Searches below the skin's node, so a view must have been created there first. The skin is
    // initialised before the view, which is given it.
    SkinView& view = *skin.GetNode().GetInChildren<SkinView>();
    skin.Init({view});
    skin.IsGrounded.Set(true);
    skin.SpeedMod.Set(1);
    view.Init(*player, skin);
    skin.SetMode(view.ViewMode.Get());
}

std::string Studio::KeyOf(const WeaponContentDataDocument& weapon) {
    // Cuts at the first underscore, so "wren_fp" gives "wren". Without one, find returns npos and
    // the whole id is the key.
    return weapon.weaponFPResourceId.substr(0, weapon.weaponFPResourceId.find('_'));
}

WeaponView& Studio::Arm(CharacterSkin& skin, const std::string& weapon) {
    for (const WeaponContentDataDocument& content : GetContent<WeaponContentDataCollection>().GetValues()) {
        // The first content entry whose key matches is used, and the loop ends there.
        if (KeyOf(content) != weapon) continue;
        const WeaponType type = content.weaponType;
        WeaponView* view = nullptr;
        if (skin.FirstPersonView) {
            // First person weapons hang from the skin's own node and need the first person layer
            // on every child; third person ones hang from the right hand's WeaponR.
            Node& node = Resources.Instantiate(content.weaponFPResourceId, skin.GetNode());
            node.SetLayerRecursively(Layers::FirstPerson);
            if (type == WeaponType::LightMelee) view = &node.Add<WeaponMeleeFpView>(type);
            if (!view) view = &node.Add<WeaponRangeFpView>(type);
        } else {
            Node& node = Resources.Instantiate(content.weaponTPResourceId, skin.ThirdPersonView->WeaponR);
            if (type == WeaponType::LightMelee) view = &node.Add<WeaponMeleeTpView>(type);
            if (!view) view = &node.Add<WeaponRangeTpView>(type);
        }
        view->Init(skin);
        skin.WeaponId.Set(content.animatorIdKey);
        skin.WeaponType.Set(content.animatorTypeKey);
        return *view;
    }
    Fail("The content has no weapon " + weapon + ".");
}

}  // namespace Tavrin::Ostra::Client
