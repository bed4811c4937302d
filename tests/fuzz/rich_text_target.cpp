// Any bytes as a label's text: tags, formatting, line breaking and fitting.
#include <cmath>

#include "engine/data/text.h"
#include "engine/reactive/loop.h"
#include "engine/ui/interface.h"
#include "engine/ui/type/text_block.h"
#include "engine/ui/widgets/text.h"
#include "tests/fuzz/target.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Fuzz {

namespace {

class RichTextTarget final : public Target {
public:
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds{
            "<b>Bold</b> <color=#ffaf00>amber <size=150%>big</size></color>\n<lt> {0:00} {1}",
            "<link=\"terms\">Условия</link> <sprite name=gold><size=12>漢字</size> <color=accent>"};
        for (const LocalizationContentDataDocument& language : *RealCatalog().Lists().localizations) {
            for (const auto& [key, text] : language.localization) {
                if (text.find_first_of("<{\n") != std::string::npos) seeds.push_back(text);
            }
        }
        return seeds;
    }

    bool Run(std::string_view input) override {
        // One hash picks the flags and the box, so the same bytes get the same layout. A hash of
        // 42 divides by 2, 3 and 7, so it sets Wraps, Caps and Literal and gives a box of 42 by
        // 42. A width or height of zero can come up too.
        const std::size_t style = std::hash<std::string_view>()(input);
        const auto& screen = Loop::Service<ui::Interface>();
        ui::TextBlock block(screen.Fonts(), screen.GetTheme());
        block.Edit() = {
            .Text = std::string(input), .Literal = style % 7 == 0, .Caps = style % 3 == 0, .Wraps = style % 2 == 0};
        const Vec2 box(style % 401, style % 97);
        // The results of these three calls are dropped; they run so that a fault inside them
        // shows.
        block.Measure(box.x);
        block.Fit(box);
        block.LinkAt(box / 2.0F);
        // An infinity or a NaN in any of the three terms carries into the sum, so one test covers
        // them all.
        for (const ui::Letter& letter : block.Placed())
            Insist(std::isfinite(letter.Pen.x + letter.Pen.y + letter.Size), "A letter is set nowhere.");

        const ui::RichText escaped = ui::RichText::Parse(ui::EscapeTags(input), 1, screen.GetTheme());
        // Escaped text must give one mark for each code point of the raw input and no tag names.
        Insist(escaped.Names.empty() && escaped.Marks.size() == DecodeUtf8(input).size(), "A tag survives escaping.");
        Format(input, 7, 0.5F, "text");
        return true;
    }

private:
    Loop loop;
};

const Registered<RichTextTarget> registered("rich_text");

}  // namespace

}  // namespace Tavrin::Ostra::Fuzz
