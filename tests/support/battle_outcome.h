// Brings a player in the lobby back from a battle without the wait of fighting it.
#pragma once

#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

// As a battle against bots begins, with its loadout; the server's clock then moves on by a battle's length.
void BeginBattle(GameTest& game);

// Reports a victory with that many kills and enters the lobby again; returns when the reward window shows.
void ReturnFromVictory(GameTest& game, int kills);

}  // namespace Tavrin::Ostra::Client
