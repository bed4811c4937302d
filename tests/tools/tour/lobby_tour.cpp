#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

TEST_P(Tour, Lobby) {
    StartInLobby();
    Photograph(UIWindowId::MainWindow);

    finger.Tap("customBattleButton");
    Photograph(UIWindowId::BattleModeWindow);
    finger.Back();
    Step();

    finger.Back();
    Photograph(UIWindowId::InfoMessageWindow);
}

}  // namespace Tavrin::Ostra::Client
