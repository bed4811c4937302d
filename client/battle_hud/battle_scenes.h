// The first scene of a battle, with its HUD: one for a battle with other players or bots, one for the tutorial.
#pragma once

#include "client/battle_flow/scene/battle_scene_holder.h"

namespace Tavrin::Ostra::Client {

class BattleHUDController;
class TutorialHUDController;

class BattleUIContainer final : public BattleSceneHolder {
public:
    static constexpr char SceneName[] = "Battle";

    BattleUIContainer();

    Client::BattleHUDController& BattleHUDController;
};

class TutorialDataProvider final : public BattleSceneHolder {
public:
    static constexpr char SceneName[] = "Tutorial";

    TutorialDataProvider();

    Client::TutorialHUDController& TutorialHUDController;
};

}  // namespace Tavrin::Ostra::Client
