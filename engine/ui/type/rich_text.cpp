/*
 * Reads a text from left to right and turns it into marks, each carrying the scale, weight, tint
 * and link in force at that point. Parse cuts the text at angle brackets and gives the pieces to a
 * Parser, which either acts on a tag or refuses it. A refused tag stays in the text as plain
 * characters. Link and sprite names go into a list beside the marks, which refer to them by index.
 */
#include "engine/ui/type/rich_text.h"

#include <algorithm>

#include "engine/data/text.h"
#include "engine/ui/theme.h"

namespace engine::ui {
namespace {

constexpr float SmallestScale = 0.2F;
constexpr float LargestScale = 5;

std::string_view Unquoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

// With a font size of 24, "48" gives 2 and "50%" gives 0.5, while "1000%" is held at 5. The
// negated comparison refuses NaN along with zero and negative numbers.
std::optional<float> ReadScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const auto number = ParseNumber<float>(percent ? value.substr(0, value.size() - 1) : value);
    if (!number || !(*number > 0)) return std::nullopt;
    return std::clamp(*number / (percent ? 100 : fontSize), SmallestScale, LargestScale);
}

// Colours and sizes are stacks, so a closing tag brings back the one outside it. Bold and link are
// single values, so one closing tag ends them however often they were opened.
class Parser {
public:
    Parser(float fontSize, const Theme& theme) : fontSize(fontSize), theme(theme) {}

    void AddText(std::string_view text) {
        for (const char32_t character : DecodeUtf8(text)) Add(character);
    }

    // False means that nothing was changed and the tag is to be drawn as text, either because its
    // name is unknown or because its colour or size can't be read.
    bool AddTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
        if (name == "lt") {
            Add('<');
        } else if (name == "sprite name") {
            // The name is all that stands before the equals sign, so this one includes a space.
            // Character 0 marks an icon rather than a letter.
            Add(0).Sprite = Remember("icons/" + std::string(value));
        } else if (name == "b" || name == "/b") {
            bold = name == "b";
        } else if (name == "link" || name == "/link") {
            link = name == "link" ? Remember(std::string(value)) : -1;
        } else if (name == "color") {
            return Push(colors, theme.TryColor(value));
        } else if (name == "size") {
            return Push(scales, ReadScale(value, fontSize));
        } else if (name == "/color") {
            // A closing tag with nothing to close is still taken as a tag, so it vanishes from the
            // text.
            if (!colors.empty()) colors.pop_back();
        } else if (name == "/size") {
            if (!scales.empty()) scales.pop_back();
        } else {
            return false;
        }
        return true;
    }

    RichText Result;

private:
    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // The reference holds only until the next mark is added, since the vector may move.
    Mark& Add(char32_t character) {
        const auto tint = colors.empty() ? std::nullopt : std::optional(colors.back());
        return Result.Marks.emplace_back(Mark{character, scales.empty() ? 1 : scales.back(), bold, tint, link});
    }

    int Remember(std::string name) {
        Result.Names.push_back(std::move(name));
        return static_cast<int>(Result.Names.size()) - 1;
    }

    float fontSize;
    const Theme& theme;
    std::vector<Color> colors;
    std::vector<float> scales;
    bool bold = false;
    int link = -1;
};

}  // namespace

RichText RichText::Literal(std::string_view text) {
    RichText result;
    for (const char32_t character : DecodeUtf8(text)) result.Marks.emplace_back().Character = character;
    return result;
}

RichText RichText::Parse(std::string_view text, float fontSize, const Theme& theme) {
    Parser parser(fontSize, theme);
    for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<')) {
        parser.AddText(text.substr(0, open));
        text.remove_prefix(open + 1);
        // A second opening bracket before any closing one makes the first plain text. In "1 < 2
        // <b>x" the search from the first bracket meets the second, so "<" is drawn, and the next
        // round finds the tag.
        const size_t close = text.find_first_of("<>");
        if (close != std::string_view::npos && text[close] == '>' && parser.AddTag(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the bracket is added; what follows it is searched again and may hold tags of
            // its own.
            parser.AddText("<");
        }
    }
    parser.AddText(text);
    return std::move(parser.Result);
}

}  // namespace engine::ui
