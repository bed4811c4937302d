// The player's progress: levels, attributes, marathons, contracts, chests, tasks and the battle season. A new system of
// the folder is one line here.
#pragma once

#include "client/core/state_machine/game_state.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/meta_features/progression/chest_system.h"
#include "client/meta_features/progression/contract_system.h"
#include "client/meta_features/progression/individual_marathon_system.h"
#include "client/meta_features/progression/marathon_system.h"
#include "client/meta_features/progression/task_system.h"
#include "client/meta_features/progression/user_progress_system.h"

namespace Tavrin::Ostra::Client {

using ProgressionSystems = SystemSet<UserProgressSystem, AttributesSystem, MarathonSystem, IndividualMarathonSystem,
                                     ContractSystem, ChestSystem, TaskSystem, BattleSeasonSystem>;

}  // namespace Tavrin::Ostra::Client
