#include "tests/support/game_test.h"

#include <fmt/format.h>

#include "client/app/game_entry_point.h"
#include "client/core/logging/log_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "engine/app/window.h"
#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/ui/draw/pictures.h"

namespace Tavrin::Ostra::Client {

GameTest::GameTest() {
    loop.SetWallClock(TestServer::StartTime);
    // The server's calendar follows the game's frames alone, as it follows the player's clock in real play: a battle
    // that took five minutes of the game's time took five minutes on the server too, however long the machine took.
    server.Clock.Stop();
    serverTime = EveryFrame().Subscribe([this, last = Time::UnixMillis()]() mutable {
        const std::int64_t now = Time::UnixMillis();
        server.Clock.Advance(std::chrono::milliseconds(now - std::exchange(last, now)));
    });
    Loop::Service<Device>().Locale = "en_US";
    Loop::Service<Device>().Browser = [](const std::string&) {};
    WritePrivateFile(dataFolder.Path / "settings.json",
                     ToJson(GameConstants{.MasterPort = server.Port(), .OutsideReportSecret = server.OutsideSecret()}));
}

GameTest::~GameTest() {
    game.reset();
    // In a whole-game run, a text that is looked up twice, or a key that the texts lack, is a fault that a player
    // would meet. The window framework's own tests give the windows finished texts on purpose.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const bool isJourney = test && std::string_view(test->file()).find("/journeys/") != std::string_view::npos;
    for (const std::string& line : missingTexts) {
        if (isJourney) ADD_FAILURE() << line;
    }
    // The store belongs to the loop, which outlives the data folder: it writes what it holds now and forgets the
    // folder, or its last save would make the folder again after the folder was removed.
    auto& store = Loop::Service<KeyValueStore>();
    store.Save();
    store.Open({});
}

void GameTest::Launch() {
    game = std::make_unique<GameEntryPoint>(dataFolder.Path, [this](std::string_view line) {
        if (line.find(MissingTextWarning) != std::string_view::npos) missingTexts.emplace_back(line);
        if (logEcho) logEcho(line);
    });
}

void GameTest::Quit() {
    loop.Settle();
    game.reset();
}

void GameTest::LogInAsGuest() {
    WaitForWindow(UIWindowId::LoginWindow);
    finger.Tap("guestButton");
}

void GameTest::StartAsNewPlayer() {
    Launch();
    LogInAsGuest();
    WaitForState(GameStateType::Tutorial);
}

void GameTest::StartInLobby() {
    Launch();
    System<PersistenceSystem>().SetData("InLobbyFirstTime", true);
    // The lobby tutorial's steps are the tutorial journey's own.
    constexpr int LevelsWithSteps = 64;
    for (int level = 0; level < LevelsWithSteps; ++level)
        System<PersistenceSystem>().SetData(MetaTutorialSystem::RecordPrefix + std::to_string(level), true);
    LogInAsGuest();
    WaitForLobby();
}

void GameTest::ReachLevel(int level) {
    const int index = System<MetaModel>().Index;
    server.Edit([level](LocalServer::Account& account) { account.model.level = level; }, index);
    ShowLevel(level);
}

void GameTest::ShowLevel(int level) {
    System<MetaModel>().UserLevel.Set(level);
    if (TopWindow() != UIWindowId::MainWindow) return;
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::MainWindow);
}

void GameTest::WaitForLobby() {
    WaitForState(GameStateType::Meta);
    WaitFor("the end of loading",
            [] { return !IsOpen(UIWindowId::LoadingWindow) && TopWindow() != UIWindowId::BattleLoadingWindow; });
    // A frame passes between two popups, so the main window must stay on top for longer than that.
    int framesOnTop = 0;
    WaitFor(
        "the main window",
        [&] {
            framesOnTop = TopWindow() == UIWindowId::MainWindow ? framesOnTop + 1 : 0;
            if (framesOnTop == 0) PassPopup();
            return framesOnTop > 3;
        },
        60s);
}

void GameTest::PassPopup() {
    // The daily gifts keep a player who has not taken today's: they are put by, as their back button would.
    if (TopWindow() != UIWindowId::IndividualMarathonWindow || Testing::TryFindShown("backButton"))
        return finger.Back();
    // What the lobby's opening throws is logged, as when a button leads there.
    try {
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
    } catch (const std::exception&) {
        LogSystem::Instance().LogError(std::current_exception());
    }
}

void GameTest::RequestBattle() {
    finger.Tap("battleButton");
    WaitForState(GameStateType::SingleBattle);
}

void GameTest::WaitFor(std::string_view what, const std::function<bool()>& condition, Duration limit) {
    if (StepUntil(condition, limit)) return;
    Fail(fmt::format("Waited in vain for {}, in {} under {}. The game's log:\n{}", what,
                     State() ? EnumName(*State()) : "no state", TopWindow() ? EnumName(*TopWindow()) : "no window",
                     GameLog()));
}

void GameTest::WaitForState(GameStateType state, Duration limit) {
    WaitFor(EnumName(state), [&] { return State() == state; }, limit);
}

void GameTest::WaitForWindow(UIWindowId id, Duration limit) {
    WaitFor(EnumName(id), [id] { return IsOpen(id); }, limit);
    StepFor(300ms);
}

GameStateMachine& GameTest::Machine() const {
    Expect(game != nullptr, "The game has not been launched.");
    return game->StateMachine();
}

bool GameTest::IsOpen(UIWindowId id) {
    return UISystem::Instance().IsOpen(id);
}

std::optional<UIWindowId> GameTest::TopWindow() {
    const UIWindowBase* const top = UISystem::Instance().GetTopMostWindow();
    return top ? std::optional(top->WindowId()) : std::nullopt;
}

std::string GameTest::GameLog() const {
    return game ? game->DumpLog() : "";
}

Window& GameTest::OpenWindow(int width, int height) {
    if (!window) {
        window = std::make_unique<Window>(
            WindowOptions{.Width = width, .Height = height, .Offscreen = true, .AlwaysSmooth = true});
    }
    return *window;
}

Window& GameTest::OpenWindowOnDisplay() {
    if (!window) window = std::make_unique<Window>(WindowOptions{});
    return *window;
}

void GameTest::SavePicture(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    Image picture = OpenWindow().Screenshot();
    // Pictures that this frame showed first are drawn at their own sizes once the pictures' threads have reduced them.
    if (ui::Pictures::Get().IsReducing()) {
        loop.Settle();
        picture = OpenWindow().Screenshot();
    }
    picture.SavePng(file);
}

}  // namespace Tavrin::Ostra::Client
