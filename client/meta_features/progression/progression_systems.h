// The player's progress: levels, attributes, marathons, contracts, chests, tasks and the battle season. A new system of
// the folder is one line here.
#pragma once

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

using ProgressionSystems =
    SystemSet<class UserProgressSystem, class AttributesSystem, class MarathonSystem, class IndividualMarathonSystem,
              class ContractSystem, class ChestSystem, class TaskSystem, class BattleSeasonSystem>;

}  // namespace Tavrin::Ostra::Client
