// Other players for the ratings: each registers through the client as a new guest, names itself and fights.
#pragma once

#include <string>
#include <vector>

#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

struct Rival {
    std::string Nickname;
    int Victories = 0;
    int Defeats = 0;
    int KillsEach = 0;
};

inline const std::vector<Rival> SomeRivals{{"Vortex", 9, 2, 14},   {"Мария_Огонь", 7, 3, 11}, {"[TAG]Bullet", 5, 4, 9},
                                           {"Hammer_42", 4, 1, 8}, {"Lynx", 2, 5, 6},         {"quietfox", 1, 1, 3}};

// Leaves the game closed, with no login stored: the next start is a new player.
void PlayRivals(GameTest& game, const std::vector<Rival>& rivals = SomeRivals);

// Reports battles of the player in the lobby, as if they had been fought, without entering the lobby again.
void ReportBattles(GameTest& game, int victories, int defeats, int killsEach);

}  // namespace Tavrin::Ostra::Client
