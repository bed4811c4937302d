/*
 * Turns a player model into a dressed character in the battle scene. The header's Create adds a
 * body node, attaches the root controller, injects it with the model and the shared context, and
 * then calls Dress. Dress asks Bake for one mesh per point of view, and Bake gets its model and
 * material pairs from GetMeshPairs. The local player must already be in the battle model when a
 * character is dressed, because the outline depends on that player's team.
 */
#include "client/battle_flow/spawning/battle_player_factory.h"

#include <fmt/format.h>

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_actors/model_utilities/skins_mesh_baker.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/battle_flow/scene/battle_scene_holder.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/content/content_system.h"
#include "client/core/resources/resource_system.h"
#include "common/content/customization_content.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"

namespace Tavrin::Ostra::Client {

namespace {

// A room may name items and colours that this client's content lacks: the item is left out, the colour is the first.
std::vector<MeshPair> GetMeshPairs(const PlayerModelBase& playerModel, bool thirdPerson) {
    ResourceSystem& resources = ResourceSystem::Instance();
    std::vector<MeshPair> pairs;
    for (const std::string& itemId : playerModel.CustomizationItems) {
        const auto* item = GetContent<CustomizationItemContentDataCollection>().TryGetValue(itemId);
        if (!item) continue;

        const auto& [modelId, colors] = thirdPerson ? item->thirdPersonModel : item->firstPersonModel;
        // An item with no model for this point of view adds nothing. Ruling out an empty colour
        // list here is also what makes the fallback to index 0 below valid.
        if (modelId.empty() || colors.empty()) continue;

        // With three colours, index 2 takes the third, while 3 falls back to the first. A negative
        // index becomes a huge unsigned number in the cast and falls back too.
        const auto color = static_cast<std::size_t>(playerModel.ColorIndices.ValueOr(itemId, 0));
        const std::string& materialId = colors[color < colors.size() ? color : 0].materialResourceId;
        if (materialId.empty()) continue;
        pairs.push_back(
            {resources.LoadResource<ObjectTemplate>(modelId), resources.LoadResource<Material>(materialId)});
    }
    return pairs;
}

// Players without a team are enemies to each other: None against None gives Enemy, although the
// two values are equal.
OutlineView::OutlineType GetOutlineType(int team, const PlayerModelBase& self) {
    const bool isAlly = team != TeamNumber(TeamType::None) && team == self.Team;
    return isAlly ? OutlineView::OutlineType::Ally : OutlineView::OutlineType::Enemy;
}

}  // namespace

// The context keeps the addresses of the settings and of the scene's BattleConfig, so both must
// outlive the factory and its copies.
BattlePlayerFactory::BattlePlayerFactory(BattleSceneHolder& scene, BattleModel& battleModel,
                                         BattleProxySystem& battleProxySystem,
                                         UserLocalSettingsSystem& userLocalSettingsSystem)
    : scene(scene),
      context{&userLocalSettingsSystem, battleProxySystem, scene.battleCamera, battleModel, &scene.BattleConfig} {}

Node& BattlePlayerFactory::AddBody(const PlayerModelBase& playerModel) const {
    return scene->GetNode().AddChild(fmt::format("Character {}", playerModel.PlayerId));
}

void BattlePlayerFactory::Dress(CharacterVisualController& root, PlayerModelBase& playerModel) const {
    Node& views = root.Body().AddChild("Views");
    views.SetLayer(Layers::Default);
    CharacterSkin& skin = root.CharacterSkin();

    // Only the local player gets a first-person view, and its baked mesh goes on a layer of its
    // own. The third-person view below is built for the local player as well.
    if (playerModel.IsSelf) {
        skin.FirstPersonView = FirstPersonView::Create(views);
        Bake(*skin.FirstPersonView, playerModel, false).SetLayer(Layers::FirstPerson);
        skin.FirstPersonView->ViewMode.Set(SkinView::ViewType::FirstPerson);
    }
    skin.ThirdPersonView = ThirdPersonView::Create(views);
    skin.ThirdPersonView->OutlineView.emplace(Bake(*skin.ThirdPersonView, playerModel, true))
        .OutlineAs(GetOutlineType(playerModel.Team, *context.BattleModel->PlayerSelf));
    skin.ThirdPersonView->ViewMode.Set(SkinView::ViewType::ThirdPerson);

    // Last, so that whoever finds the character through its model finds it with its views in
    // place.
    playerModel.SetVisualController(root);
}

Node& BattlePlayerFactory::Bake(const SkinView& view, const PlayerModelBase& playerModel, bool thirdPerson) const {
    return scene->SkinsMeshBaker.Bake(view.GetNode().Require<MeshBakerDataProvider>(),
                                      GetMeshPairs(playerModel, thirdPerson));
}

}  // namespace Tavrin::Ostra::Client
