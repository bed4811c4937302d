/*
 * Checks number patterns, placeholder templates and UTF-8 handling, mostly with input at the edge
 * of what each accepts.
 */
#include "engine/data/text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Text, NumbersFollowTheirPatternAndRoundHalvesAwayFromZero) {
    // As a double, 2.675 lies slightly below its decimal text, yet it has to round to 2.68. A
    // result of zero loses its minus sign.
    const struct {
        double Number;
        std::string_view Pattern;
        std::string_view Expected;
    } cases[] = {{2.5, "0", "3"},         {-2.5, "0", "-3"},  {-0.04, "0.#", "0"},          {7, "00", "07"},
                 {2.675, "0.00", "2.68"}, {3, "0.#", "3"},    {9.96, "0.0", "10.0"},        {0, "#0", "0"},
                 {999.5, "#,0", "1,000"}, {0.25, "", "0.25"}, {1234567, "#,0", "1,234,567"}};
    for (const auto& each : cases) EXPECT_EQ(FormatNumber(each.Number, each.Pattern), each.Expected);
}

TEST(Text, TemplatesSurviveBadPlaceholders) {
    EXPECT_EQ(Format("{1:00}:{0} {2:0.#} {3}", "a", 5, 1.15F, std::string("b")), "05:a 1.2 b");
    // Placeholders without an argument, a valid number or a closing brace stay in the text as
    // written.
    EXPECT_EQ(Format("{{{0}}} {1} {x} {-1} {0", 4), "{4} {1} {x} {-1} {0");
}

TEST(Text, IsMeasuredAndCutByCharacters) {
    EXPECT_EQ(Utf8Length("Ёж 日本🙂"), 6U);
    EXPECT_EQ(Utf8Left("Ёж 日本", 4), "Ёж 日");
    EXPECT_EQ(ToUpper("ёж ax 日🙂"), "ЁЖ AX 日🙂");
    // A character cut off after its first byte becomes one U+FFFD.
    EXPECT_EQ(DecodeUtf8("a\xD0"), U"a\uFFFD");
}

}  // namespace
}  // namespace engine
