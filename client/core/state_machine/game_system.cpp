/*
 * Keeps the table from a system's name to the function that makes it, filled by registrations
 * before `main` and read when sets are added. A second registration is only counted, and fails
 * when that name is looked up.
 */
#include "client/core/state_machine/game_system.h"

#include <map>

namespace Tavrin::Ostra::Client {

namespace {

struct Registered {
    GameSystemFactory Make;
    int Times = 0;
};

std::map<std::string_view, Registered, std::less<>>& Factories() {
    // Built at the first call, so registrations in other .cpp files work whatever order their
    // globals are constructed in.
    static std::map<std::string_view, Registered, std::less<>> factories;
    return factories;
}

}  // namespace

GameSystemRegistration::GameSystemRegistration(std::string_view name, GameSystemFactory make) {
    Registered& registered = Factories()[name];
    if (registered.Times++ == 0) registered.Make = std::move(make);
}

const GameSystemFactory* RegisteredSystemFactory(std::string_view name) {
    const auto found = Factories().find(name);
    if (found == Factories().end()) return nullptr;
    if (found->second.Times > 1) Fail(std::string(name) + " is registered more than once.");
    return &found->second.Make;
}

}  // namespace Tavrin::Ostra::Client
