// The lobby's store: the silver bank, the battle store and the offers. The gold bank signs in with the player, and the
// battle's bank fights with him. A new system of the folder is one line here.
#pragma once

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

using StoreSystems =
    SystemSet<class BankSoftSystem, class BattleStoreSystem, class OfferSystem, class CustomOfferSystem>;

}  // namespace Tavrin::Ostra::Client
