// The statistics windows of the running battle, as its mode shows them: with teams or without.
#pragma once

namespace Tavrin::Ostra::Client {

class BattleMatchController;
struct BattleFinishedEventArgs;

void ShowMatchStatistics(const BattleMatchController& match);
void ShowMatchFinishedStatistics(const BattleMatchController& match, const BattleFinishedEventArgs& args);

}  // namespace Tavrin::Ostra::Client
