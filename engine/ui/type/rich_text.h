// Splits a text into characters and inline icons, each with the look that the tags around it give it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::ui {

class Theme;

struct Mark {
    char32_t Character = 0;
    // Of the label's font size.
    float Scale = 1;
    bool Bold = false;
    std::optional<Color> Tint;
    // Indices into RichText::Names.
    int Link = -1;
    int Sprite = -1;
};

struct RichText {
    std::vector<Mark> Marks;
    std::vector<std::string> Names;

    static RichText Literal(std::string_view text);
    // What is not a known tag is drawn as it stands.
    static RichText Parse(std::string_view text, float fontSize, const Theme& theme);
};

}  // namespace engine::ui
