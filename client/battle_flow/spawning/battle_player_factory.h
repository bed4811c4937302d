// Builds the body of a player in the battle scene, and dresses it in the player's outfit.
#pragma once

#include "client/battle_actors/roots/character_visual_controller.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class BattleSceneHolder;

class BattlePlayerFactory {
public:
    BattlePlayerFactory(BattleSceneHolder& scene, BattleModel& battleModel, BattleProxySystem& battleProxySystem,
                        UserLocalSettingsSystem& userLocalSettingsSystem);

    // The character is the player's from here on, and ready for its first Init. Its root is injected with the model,
    // the battle's context and whatever else is passed.
    template <class Root, class Model, class... Extras>
    Root& Create(Model& playerModel, Extras&... extras) const {
        Root& root = AddBody(playerModel).template Add<Root>();
        root.Inject(playerModel, context, extras...);
        Dress(root, playerModel);
        return root;
    }

private:
    Node& AddBody(const PlayerModelBase& playerModel) const;
    void Dress(CharacterVisualController& root, PlayerModelBase& playerModel) const;
    Node& Bake(const SkinView& view, const PlayerModelBase& playerModel, bool thirdPerson) const;

    Handle<BattleSceneHolder> scene;
    CharacterContext context;
};

}  // namespace Tavrin::Ostra::Client
