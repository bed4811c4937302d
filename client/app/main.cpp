/*
 * Runs the game as one process, from the command line through the data folder and its lock to the
 * window's main loop. A standard exception on the way is printed, shown in a box and turned into
 * exit code 1.
 */
#include <fmt/format.h>

#include "client/app/game_entry_point.h"
#include "client/meta_client/version_checker.h"
#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/app/error_box.h"
#include "engine/device/user_files.h"
#include "engine/reactive/loop.h"

int main(int argc, char** argv) {
    const engine::CommandLine line{
        .Program = "ostra",
        .Version = Tavrin::Ostra::Client::ApplicationVersion,
        .Usage =
            "usage: ostra\n"
            "Starts the game, which keeps its files in $XDG_DATA_HOME/ostra (~/.local/share/ostra by default)\n"
            "and logs to the standard error.\n"};
    // A status means that the arguments have already settled the run, so it ends before a folder
    // is touched.
    if (const auto status = engine::ReadCommandLine(line, argc, argv)) return *status;
    try {
        const std::filesystem::path dataFolder = engine::UserDataFolder("ostra");
        engine::RequireWritableFolder(dataFolder, "the game's folder");
        // Before the window: a second copy on the same files says so and ends.
        const engine::FolderLock lock(dataFolder);
        // Loop, application and game depend on each other in this order. Being locals, they are
        // destroyed in reverse, and the folder stays locked until the game has closed its files.
        engine::Loop loop;
        engine::Application application({.Title = "Ostra", .Icon = "pictures/icon/ostra_64.png"});
        const Tavrin::Ostra::Client::GameEntryPoint game(dataFolder,
                                                         Tavrin::Ostra::Client::BufferLogger::ToStandardError);
        application.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ostra: {}\n", error.what());
        // Started from the desktop's menu, the game has no terminal to say it in.
        engine::ShowErrorBox("Ostra", error.what());
        return 1;
    }
}
