// A label's text broken into lines and set in its box, in canvas units, so that it is the same on every screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/type/font_set.h"
#include "engine/ui/type/rich_text.h"

namespace engine::ui {

struct TextSource {
    std::string Text;
    bool Literal = false;
    float FontSize = 24;
    bool Bold = false;
    bool Caps = false;
    bool Wraps = false;
    // 0 is left, 1 is right.
    float Align = 0;
};

struct Letter : Mark {
    Glyph Shape;
    // Where it was set: the pen on the baseline, and the font size.
    Vec2 Pen{0};
    float Size = 0;
};

class TextBlock {
public:
    TextBlock(FontSet& fonts, const Theme& theme) : fonts(fonts), theme(theme) {}

    const TextSource& Source() const { return source; }
    TextSource& Edit();

    // At full size.
    Vec2 Measure(float width);
    // Shrinks the text until it fits, and cuts it short if even that fails.
    void Fit(Vec2 box);

    const std::vector<Letter>& Placed() const { return placed; }
    const std::string& Name(int index) const { return names.at(static_cast<size_t>(index)); }
    bool IsTruncated() const { return truncated; }
    const std::string* LinkAt(Vec2 point) const;

private:
    // Its measures are in font sizes.
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
        float Height = 0;
        bool SplitsWord = false;
    };

    void Shape();
    Line NextLine(size_t begin, float width) const;
    std::vector<Line> Break(float width) const;
    static Vec2 Extent(const std::vector<Line>& lines);
    void Place(const std::vector<Line>& lines, float size, Vec2 box);
    void PlaceLine(const Line& line, float size, Vec2 box, float top, bool cutShort);

    FontSet& fonts;
    const Theme& theme;
    TextSource source;
    bool shaped = false;
    std::vector<Letter> letters;
    std::vector<std::string> names;
    std::optional<Vec2> fittedTo;
    std::vector<Letter> placed;
    bool truncated = false;
};

}  // namespace engine::ui
