/*
 * Pictures the lobby with its questions, then the lobby and a battle in windows of different
 * shapes. The first test goes from the main window to the battle modes and back, then shows two
 * questions, the second opened by hand because a normal start has no cause for it. The second test
 * resizes the real window, first around the lobby and then around a running battle.
 */
#include "tests/tools/tour/tour.h"

#include <fmt/format.h>

#include <tuple>

#include "client/core/ui_framework/ui_stack.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "engine/app/window.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

TEST_P(Tour, Lobby) {
    StartInLobby();
    Photograph(UIWindowId::MainWindow);

    finger.Tap("customBattleButton");
    Photograph(UIWindowId::BattleModeWindow);
    finger.Back();
    Step();

    // With the main window on top, Back asks whether to leave the game; the negative answer keeps
    // it running for the next picture.
    finger.Back();
    WaitForWindow(UIWindowId::InfoMessageWindow);
    Photograph("LeaveGameQuestion");
    finger.Tap("negativeButton");
    Step(2);

    // What a game that was killed in a battle finds when it starts again.
    UIStack::Instance().Open<UIInfoMessageWindow>(
        "battle_way_back_header", "battle_way_back_body", [] {}, [] {}, nullptr, "battle_way_back_button",
        "battle_way_back_give_up");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    Photograph("InfoMessageWindow_wayBack");
}

}  // namespace Tavrin::Ostra::Client

namespace Tavrin::Ostra::Client {

// A window at a desk is dragged to other shapes while the game runs: from 4:3 to 21:9.
TEST_P(Tour, ResizedWindow) {
    if (!IsMainScreen()) GTEST_SKIP() << "the window is resized from the main screen";
    StartInLobby();
    const auto resize = [this](int width, int height) {
        OpenWindow().Resize(width, height);
        // The layout needs these steps to follow the new size before a picture or a tap.
        Step(2);
    };
    for (const auto& [name, width, height] : {std::tuple("4x3", 1024, 768), std::tuple("21x9", 2520, 1080)}) {
        resize(width, height);
        Photograph(fmt::format("resized_{}_lobby", name));
        finger.Tap("customBattleButton");
        WaitForWindow(UIWindowId::BattleModeWindow);
        Photograph(fmt::format("resized_{}_battle_mode", name));
        finger.Back();
        Step(2);
    }
    resize(1280, 720);
    RoomBattle& battle = StartOfflineBattle(*this);
    // Lives to the end of the test, so the battle stays in motion through both shapes.
    const Autopilot pilot(battle);
    for (const auto& [name, width, height] : {std::tuple("4x3", 1024, 768), std::tuple("21x9", 2520, 1080)}) {
        resize(width, height);
        StepFor(1s);
        Photograph(fmt::format("resized_{}_battle", name));
    }
}

}  // namespace Tavrin::Ostra::Client
