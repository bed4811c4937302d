// The lobby's store: the silver bank, the battle store and the offers. The gold bank signs in with the player, and the
// battle's bank fights with him. A new system of the folder is one line here.
#pragma once

#include "client/core/state_machine/game_state.h"
#include "client/meta_features/store/bank_soft_system.h"
#include "client/meta_features/store/battle_store_system.h"
#include "client/meta_features/store/custom_offer_system.h"
#include "client/meta_features/store/offer_system.h"

namespace Tavrin::Ostra::Client {

using StoreSystems = SystemSet<BankSoftSystem, BattleStoreSystem, OfferSystem, CustomOfferSystem>;

}  // namespace Tavrin::Ostra::Client
