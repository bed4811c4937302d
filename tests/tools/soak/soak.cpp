#include "tests/tools/soak/soak.h"

#include "engine/math/random.h"

namespace Tavrin::Ostra::Client {

SoakGame::SoakGame(unsigned seed) : Dice(seed) {
    Random::Seed(seed);
}

void SoakGame::CheckLog() {
    const std::vector<std::string> errors = TakeErrors();
    if (!errors.empty()) Fail(fmt::format("Logged: {}", fmt::join(errors, "\n")));

    // The game describes an exception by its type.
    const std::string log = GameLog();
    for (const char* scope : {"std::", "engine::"}) {
        const std::size_t found = log.find(scope);
        if (found != std::string::npos) Fail("Logged: " + log.substr(found, log.find('\n', found) - found));
    }
}

}  // namespace Tavrin::Ostra::Client
