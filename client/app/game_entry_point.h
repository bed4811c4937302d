// The whole client: the one place that knows every state and system. Making it starts the game, in the current loop.
#pragma once

#include <filesystem>
#include <string>

#include "client/app/debug_registrator.h"
#include "client/core/logging/buffer_logger.h"
#include "client/core/state_machine/app_state_system.h"
#include "client/core/state_machine/game_state_machine.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class GameEntryPoint {
public:
    // The folder holds the settings file and the store. The echo, when given, receives the warning and error lines
    // of the log as they are written. Returns in the Loading state.
    explicit GameEntryPoint(const std::filesystem::path& dataFolder, BufferLogger::Echo echo = {});
    GameEntryPoint(const GameEntryPoint&) = delete;
    ~GameEntryPoint();

    GameStateMachine& StateMachine() { return gameStateMachine; }
    std::string DumpLog() const { return bufferLogger.DumpAll(); }

private:
    static constexpr bool Development = false;

    void ForwardEngineLog();
    void WatchDumpGesture();
    void AddStates();
    void AddSystems(const std::filesystem::path& settingsFile);
    void TellUnsignedReports(const std::filesystem::path& settingsFile);

    BufferLogger bufferLogger;
    Subscription engineLog;
    AppStateListener appStateListener;
    DebugRegistrator debugRegistrator;
    Node& mainScene;
    GameStateMachine gameStateMachine;
    DisposableGroup hooks;
};

}  // namespace Tavrin::Ostra::Client
