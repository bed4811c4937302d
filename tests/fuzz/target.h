// One way in for bad input. Throwing and logging are fair answers to it; a sanitizer report, a leak, a hang or a
// runaway allocation is a fault.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/prelude.h"

namespace Tavrin::Ostra::Fuzz {

using namespace Client;

class Target {
public:
    virtual ~Target() = default;

    // Sound inputs, made from the real content and the real server. Those that are JSON are mutated as trees.
    virtual std::vector<std::string> Seeds() = 0;
    // False when the input was turned away at the door, which no seed may be.
    virtual bool Run(std::string_view input) = 0;
};

using TargetTable = std::map<std::string, std::unique_ptr<Target> (*)()>;

TargetTable& Targets();

// A constant of this type puts a target into the table.
template <class T>
struct Registered {
    explicit Registered(const char* name) {
        Targets()[name] = []() -> std::unique_ptr<Target> { return std::make_unique<T>(); };
    }
};

// For a fault that no sanitizer sees: ends the program the way they do, so that the input is kept.
void Insist(bool condition, std::string_view complaint);

// Gives false where the input was not of the target's form.
bool RunInput(Target& target, std::string_view input);

}  // namespace Tavrin::Ostra::Fuzz
