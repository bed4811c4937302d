// Friends, groups and what players do to each other. A new system of the folder is one line here.
#pragma once

#include "client/core/state_machine/game_state.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"
#include "client/meta_features/social/interaction_system.h"

namespace Tavrin::Ostra::Client {

using SocialSystems = SystemSet<FriendsSystem, GroupsSystem, InteractionSystem>;

}  // namespace Tavrin::Ostra::Client
