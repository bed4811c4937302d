// Friends, groups and what players do to each other. A new system of the folder is one line here.
#pragma once

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

using SocialSystems = SystemSet<class FriendsSystem, class GroupsSystem, class InteractionSystem>;

}  // namespace Tavrin::Ostra::Client
