// Runs the load tester against the local server, on the master's port or the one given.
#include <string>
#include <thread>

#include "client/core/logging/buffer_logger.h"
#include "client/core/state_machine/game_constants.h"
#include "client/meta_client/dev_tools/load_tester.h"
#include "engine/reactive/loop.h"

using namespace Tavrin::Ostra::Client;

int main(int argc, char** argv) {
    constexpr auto FrameTime = 5ms;
    Loop loop;
    BufferLogger logger(true);
    LogSystem logSystem(logger);
    logSystem.Init();

    LoadTester tester("127.0.0.1:" + (argc > 1 ? argv[1] : std::to_string(GameConstants().MasterPort)));
    const Task<bool> run = tester.Run();
    while (!run.IsDone()) {
        std::this_thread::sleep_for(FrameTime);
        loop.Step(FrameTime);
    }
    return run.Result() ? 0 : 1;
}
