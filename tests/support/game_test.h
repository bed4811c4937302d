// The fixture of tests that run the whole client against the real local server, frame by frame and without drawing.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/logging/buffer_logger.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/ui_framework/ui_window_id.h"
#include "tests/support/engine/finger.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/engine/temporary_folder.h"
#include "tests/support/test_server.h"

namespace engine {
class Window;
}

namespace Tavrin::Ostra::Client {

class GameEntryPoint;

// The steps throw, with the game's log, when the game does not get where they lead.
class GameTest : public LoopTest {
public:
    GameTest();
    ~GameTest() override;

    // Starts the client on this test's data folder; it is then in Loading. Quit ends it, keeping the folder.
    void Launch();
    void Quit();
    // From a first launch, as a guest, until loading has ended: the tutorial begins.
    void StartAsNewPlayer();
    // The same for a player who has been through the tutorial: to the lobby's main window, with its popups closed.
    void StartInLobby();
    void WaitForLobby();
    // As if the player had levelled up, on the server and in the client; a main window that is open is opened again,
    // so that the features of that level show.
    void ReachLevel(int level);
    // The same in the client alone, for a player whose account is changed by another.
    void ShowLevel(int level);
    // Closes the window on top as a player would, and puts the daily gifts by without taking today's.
    void PassPopup();
    // From the lobby to a battle against bots, as the battle button does it; returns as soon as the state has changed.
    void RequestBattle();

    void WaitFor(std::string_view what, const std::function<bool()>& condition, Duration limit = 30s);
    void WaitForState(GameStateType state, Duration limit = 30s);
    // Until it is open and has finished appearing.
    void WaitForWindow(UIWindowId window, Duration limit = 30s);

    GameStateMachine& Machine() const;
    std::optional<GameStateType> State() const { return Machine().CurrentStateType(); }
    template <class T>
    T& System() const {
        return Machine().GetSystem<T>();
    }
    static bool IsOpen(UIWindowId window);
    static std::optional<UIWindowId> TopWindow();
    std::string GameLog() const;

    // The window is opened on first use, off screen.
    Window& OpenWindow(int width = 1280, int height = 720);
    // Or on the display, as the game opens it, filling what the display gives to windows.
    Window& OpenWindowOnDisplay();
    void SavePicture(const std::filesystem::path& file);

    TestServer server;
    // Where the game's warnings and errors go besides its log, from the next Launch on: nowhere, unless set.
    BufferLogger::Echo logEcho;
    Testing::Finger finger{[this] { Step(); }};
    const TemporaryFolder dataFolder;

private:
    static constexpr std::string_view MissingTextWarning = "could not find key";

    void LogInAsGuest();

    std::unique_ptr<Window> window;
    std::unique_ptr<GameEntryPoint> game;
    Subscription serverTime;
    // Each fails the test when it ends.
    std::vector<std::string> missingTexts;
};

}  // namespace Tavrin::Ostra::Client
