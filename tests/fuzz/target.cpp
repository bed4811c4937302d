/*
 * Keeps the shared target table and turns an input's JsonError into a plain refusal.
 */
#include "tests/fuzz/target.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/data/json_value.h"

namespace Tavrin::Ostra::Fuzz {

TargetTable& Targets() {
    // Built on first call, so constants registering during static initialisation find it ready in
    // any order.
    static TargetTable targets;
    return targets;
}

void Insist(bool condition, std::string_view complaint) {
    if (condition) return;
    fmt::print(stderr, "SUMMARY: {}\n", complaint);
    std::abort();
}

bool RunInput(Target& target, std::string_view input) {
    try {
        // Exceptions other than JsonError pass to the caller.
        return target.Run(input);
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace Tavrin::Ostra::Fuzz
