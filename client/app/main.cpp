#include <fmt/format.h>

#include "client/app/game_entry_point.h"
#include "engine/app/application.h"
#include "engine/device/device.h"

int main() {
    try {
        engine::Loop loop;
        engine::Application application({.Title = "Ostra"});
        const Tavrin::Ostra::Client::GameEntryPoint game(engine::UserDataFolder("ostra"));
        application.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ostra: {}\n", error.what());
        return 1;
    }
}
