// The game's one random source, for the main thread. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "engine/base/fault.h"
#include "engine/math/math.h"

namespace engine::Random {

// Until this is called, the seed differs from run to run.
void Seed(std::uint64_t seed);

// From 0 to 1.
float Value();
float Range(float min, float max);
// From `min` up to, but without, `max`; `min` if the range is empty.
int Range(int min, int max);
Vec2 InsideUnitCircle();

// An identifier in the hyphenated form of 36 characters. It is predictable: never use it as a secret.
std::string Guid();
// The same form, but different in every run whatever the seed: for what must never repeat, such as a purchase's name.
std::string UniqueGuid();

template <class Items>
const auto& Pick(const Items& items) {
    Expect(!std::empty(items), "There is nothing to pick from.");
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
}

}  // namespace engine::Random
