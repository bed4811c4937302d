// The way back into a battle that the game left without a word, as when it was killed: the room keeps the player's
// place while its battle runs, and the lobby offers it, saying what giving it up costs.
#pragma once

#include "common/prelude.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class GameStateMachine;

// Asks the room server whether it holds a place for the player; if so, once the lobby is on screen, asks the player
// to go back in or to give the battle up, which frees the place at once so that a friend in it is not kept waiting.
Task<> OfferWayBack(GameStateMachine* machine);

}  // namespace Tavrin::Ostra::Client
