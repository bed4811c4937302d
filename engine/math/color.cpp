/*
 * Parses hexadecimal colours of one or two digits a channel, refusing any other length or
 * character with nullopt.
 */
#include "engine/math/color.h"

#include <fmt/format.h>
#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* const first = text.data() + i * digits;
        unsigned value = 0;
        // from_chars stops at the first character that is no digit, so both must be read.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // #F80 and #FF8800 agree: 8/15 equals 136/255. A missing alpha stays 1.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0F : 255.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
