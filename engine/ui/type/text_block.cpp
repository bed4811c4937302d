/*
 * Turns a label's source into letters, breaks them into lines and sets them in a box. Shape makes
 * the letters once after each edit, with widths in font sizes, so Fit can break the same letters
 * again at each smaller size without asking the fonts. Fit then has Place write the letters with
 * their pens, and LinkAt looks among those. Until the next Fit, the placed letters are those of
 * the last one.
 */
#include "engine/ui/type/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/data/text.h"

namespace engine::ui {
namespace {

// In font sizes.
constexpr float LineHeight = 1.2F;
constexpr float BaselineDepth = 0.93F;
constexpr float SpriteAdvance = 1.2F;
constexpr float CapsTracking = 0.03F;
constexpr float Slack = 0.01F;
// The room above and below the letters that a tight box may take away.
constexpr float Leading = 0.25F;

constexpr float SmallestShare = 0.55F;
constexpr float SmallestSize = 11;
constexpr char32_t Ellipsis = U'…';
// From here on come the scripts that have no spaces and may break anywhere.
constexpr char32_t FirstIdeograph = 0x2E80;

float AdvanceOf(const Letter& letter) {
    return letter.Shape.Advance * letter.Scale;
}

}  // namespace

// Any call counts as a change. A reference kept from here and written to after the next Measure or
// Fit would go unnoticed.
TextSource& TextBlock::Edit() {
    shaped = false;
    fittedTo.reset();
    return source;
}

void TextBlock::Shape() {
    if (std::exchange(shaped, true)) return;
    RichText text =
        source.Literal ? RichText::Literal(source.Text) : RichText::Parse(source.Text, source.FontSize, theme);
    names = std::move(text.Names);
    letters.clear();
    for (Mark mark : text.Marks) {
        if (mark.Sprite >= 0) {
            letters.push_back({mark, {.Advance = SpriteAdvance}});
            continue;
        }
        // Control characters become spaces, and so does a line feed in a literal text that doesn't
        // wrap, which thus stays on one line.
        if (mark.Character < ' ' && (mark.Character != '\n' || (source.Literal && !source.Wraps))) mark.Character = ' ';
        // Only the first character of the upper-case form is kept, so that one mark stays one
        // letter.
        if (source.Caps) mark.Character = DecodeUtf8(ToUpper(EncodeUtf8({&mark.Character, 1}))).front();
        Glyph glyph = mark.Character == '\n' ? Glyph{} : fonts.Find(mark.Character, source.Bold || mark.Bold);
        if (source.Caps) glyph.Advance += CapsTracking;
        letters.push_back({mark, glyph});
    }
}

TextBlock::Line TextBlock::NextLine(size_t begin, float width) const {
    Line line{begin, begin, 0, LineHeight};
    std::optional<Line> atLastGap;
    for (; line.End < letters.size() && letters[line.End].Character != '\n'; ++line.End) {
        const Letter& letter = letters[line.End];
        const bool isFirst = line.End == begin;
        // The gap is noted before its letter is added, so the line ends in front of it. With
        // letters and space 0.5 wide and a width of 2, "ab cd" overflows at "d" and goes back to
        // "ab". A line without a gap is cut inside the word and says so.
        if (!isFirst && (letter.Character == ' ' || letter.Character >= FirstIdeograph)) atLastGap = line;
        // The first letter is taken even if it is too wide; otherwise Break would never get past
        // it.
        if (source.Wraps && !isFirst && line.Width + AdvanceOf(letter) > width + Slack) {
            line.SplitsWord = true;
            return atLastGap.value_or(line);
        }
        line.Width += AdvanceOf(letter);
        line.Height = std::max(line.Height, LineHeight * letter.Scale);
    }
    return line;
}

std::vector<TextBlock::Line> TextBlock::Break(float width) const {
    std::vector<Line> lines;
    size_t next = 0;
    do {
        next = lines.emplace_back(NextLine(next, width)).End;
        // Drops the one space or line feed at which the line ended. An empty text still gives one
        // line of normal height, and a line feed at the very end adds none.
        if (next < letters.size() && (letters[next].Character == ' ' || letters[next].Character == '\n')) ++next;
    } while (next < letters.size());
    return lines;
}

Vec2 TextBlock::Extent(const std::vector<Line>& lines) {
    Vec2 extent(0);
    for (const Line& line : lines) extent = {std::max(extent.x, line.Width), extent.y + line.Height};
    return extent;
}

Vec2 TextBlock::Measure(float width) {
    Shape();
    // Rounded up to whole units: one plain line at size 24 is 28.8 high and gives 29.
    const Vec2 size = glm::ceil(Extent(Break(width / source.FontSize)) * source.FontSize);
    return {std::min(size.x, width), size.y};
}

void TextBlock::Fit(Vec2 box) {
    // The same box again without an edit in between keeps the earlier placement.
    if (std::exchange(fittedTo, box) == box) return;
    Shape();
    // Size 24 may shrink to 13.2 and 16 to 11, while 10 stays at 10, as the limit never exceeds
    // the full size.
    const float smallest = std::min(std::max(source.FontSize * SmallestShare, SmallestSize), source.FontSize);
    for (float size = source.FontSize;; size = std::max(size - 1, smallest)) {
        const Vec2 room = box / size;
        const std::vector<Line> lines = Break(room.x);
        const Vec2 extent = Extent(lines);
        const bool fits = extent.x <= room.x + Slack && extent.y <= room.y + Leading &&
                          std::ranges::none_of(lines, &Line::SplitsWord);
        // The exact comparison is sound because std::max hands back `smallest` itself at the last
        // step. That size is used even if the text doesn't fit.
        if (fits || size == smallest) return Place(lines, size, box);
    }
}

void TextBlock::Place(const std::vector<Line>& lines, float size, Vec2 box) {
    std::vector<Line> shown = lines;
    while (shown.size() > 1 && Extent(shown).y > box.y / size + Leading) shown.pop_back();

    placed.clear();
    truncated = false;
    // Centred in height; lines taller than the box stick out equally above and below.
    float top = (box.y - Extent(shown).y * size) / 2;
    for (const Line& line : shown) {
        const bool hidesMore = &line == &shown.back() && shown.size() < lines.size();
        PlaceLine(line, size, box, top, hidesMore || line.Width > box.x / size + Slack);
        top += line.Height * size;
    }
}

void TextBlock::PlaceLine(const Line& line, float size, Vec2 box, float top, bool cutShort) {
    std::vector<Letter> row(letters.begin() + static_cast<std::ptrdiff_t>(line.Begin),
                            letters.begin() + static_cast<std::ptrdiff_t>(line.End));
    float width = line.Width;
    if (cutShort) {
        Letter dots{{}, fonts.Find(Ellipsis, source.Bold)};
        width += AdvanceOf(dots);
        // Letters go from the end until the ellipsis fits too; in a very narrow box it is left
        // alone.
        for (; !row.empty() && width * size > box.x; row.pop_back()) width -= AdvanceOf(row.back());
        row.push_back(dots);
        truncated = true;
    }

    // Height over LineHeight is the largest scale in the line, so letters of mixed sizes share a
    // baseline: at size 24 and scale 2 it lies 44.64 below the top.
    Vec2 pen((box.x - width * size) * source.Align, top + line.Height / LineHeight * BaselineDepth * size);
    for (Letter& letter : row) {
        letter.Pen = pen;
        letter.Size = size * letter.Scale;
        pen.x += AdvanceOf(letter) * size;
        placed.push_back(letter);
    }
}

// Each letter is tested in units of its own size, from 1.2 above the baseline to 0.5 below.
// Letters without a link are passed over. The pointer is into the names, which the next shaping
// replaces.
const std::string* TextBlock::LinkAt(Vec2 point) const {
    for (const Letter& letter : placed) {
        const Vec2 within = (point - letter.Pen) / letter.Size;
        const bool hit =
            within.x >= 0 && within.x <= letter.Shape.Advance && within.y >= -LineHeight && within.y <= 0.5F;
        if (hit && letter.Link >= 0) return &Name(letter.Link);
    }
    return nullptr;
}

}  // namespace engine::ui
