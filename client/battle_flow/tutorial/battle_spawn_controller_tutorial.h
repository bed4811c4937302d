// Fills the tutorial with its players: the newcomer, in a fixed outfit with one weapon, and the practice targets.
#pragma once

#include "client/battle_flow/spawning/battle_player_factory.h"

namespace Tavrin::Ostra::Client {

class TutorialModel;
class TutorialTargetVisualController;

class BattleSpawnControllerTutorial {
public:
    BattleSpawnControllerTutorial(TutorialModel& tutorialModel, BattlePlayerFactory factory)
        : tutorialModel(tutorialModel), factory(std::move(factory)) {}

    // At the origin, with more cartridges than it can use up.
    void SpawnSelfCharacter();
    // A target lies dead until its task begins.
    void AddTargetCharacter(int playerId, TutorialTargetVisualController& target);

private:
    TutorialModel& tutorialModel;
    const BattlePlayerFactory factory;
};

}  // namespace Tavrin::Ostra::Client
