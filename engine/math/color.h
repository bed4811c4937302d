// A colour as it is displayed, with each channel between 0 and 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

// Four plain channels, opaque white by default. Alpha is kept apart from the colour, not
// multiplied in; code that needs it premultiplied does that after ToVec4.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // Hex(0xFF8000) gives 1, 128/255 and 0. Bits above the lowest 24 are masked away, so alpha has
    // to come as its own argument.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    // Reads #RGB, #RGBA, #RRGGBB and #RRGGBBAA.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Vec4 ToVec4() const { return {R, G, B, A}; }
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    // Compares the floats exactly, without a tolerance.
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float factor) {
    return {Lerp(from.R, to.R, factor), Lerp(from.G, to.G, factor), Lerp(from.B, to.B, factor),
            Lerp(from.A, to.A, factor)};
}

}  // namespace engine
