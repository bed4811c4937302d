/*
 * Draws numbers, points and identifiers from one seeded generator, apart from UniqueGuid, which
 * has its own. Every draw advances that generator, so adding or leaving out a call shifts all
 * later results of the same seed.
 */
#include "engine/math/random.h"

#include <fmt/format.h>
#include <random>

namespace engine::Random {
namespace {

// The standard fixes this generator's output, but not its distributions', so those are written out below.
std::mt19937_64 generator{std::random_device{}()};

std::string GuidFrom(std::mt19937_64& source) {
    const std::uint64_t high = source();
    const std::uint64_t low = source();
    // The fixed 4 and the top bits 10 of the fourth group mark a random, version 4 identifier.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    constexpr std::uint64_t Steps = (1U << 24) - 1;
    // 24 bits fit a float exactly, and both 0 and 1 can come out.
    return static_cast<float>(generator() & Steps) / Steps;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can overflow an int.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % width));
}

Vec2 InsideUnitCircle() {
    for (;;) {
        // Braces fix the order of the two draws. Points in the square's corners are thrown away,
        // so the number of draws varies.
        const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

std::string Guid() {
    return GuidFrom(generator);
}

std::string UniqueGuid() {
    // Its own generator, which no seed touches.
    static std::mt19937_64 unseeded{std::random_device{}()};
    return GuidFrom(unseeded);
}

}  // namespace engine::Random
