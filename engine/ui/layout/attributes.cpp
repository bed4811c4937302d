/*
 * Turns attribute text into typed values and writes them into an element's box.
 * ApplyCommonAttribute is the way in: it looks the name up in a table of setters, and a setter
 * parses its text where needed and stores the result. A few names need the element itself and are
 * handled after the table. The readers share one way out for text they can't use, FailValue, which
 * throws before the field is written. Attributes are applied one at a time, so of two that write
 * the same field the later wins.
 */
#include "engine/ui/layout/attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "engine/data/text.h"
#include "engine/scene/node.h"
#include "engine/ui/interface.h"
#include "engine/ui/theme.h"

namespace engine::ui {
namespace {

using Value = std::string_view;

// For example, "auto" leaves the size to the content, "fill*2.5" gives a weight of 2.5, "50%" a
// share of 0.5 and "120" a fixed 120.
Length ReadLength(Value value) {
    constexpr Value Weighted = "fill*";
    if (value == "auto") return {};
    if (value == "fill") return {Length::Kind::Fill, 1};
    if (value.starts_with(Weighted)) {
        // A weight of zero or less is raised to 0.01, so that a filling length keeps a positive
        // weight.
        return {Length::Kind::Fill, std::max(ReadNumber(value.substr(Weighted.size())), 0.01F)};
    }
    if (value.ends_with('%')) return {Length::Kind::Share, ReadNumber(value.substr(0, value.size() - 1)) / 100};
    return {Length::Kind::Fixed, ReadNumber(value)};
}

// Two numbers are vertical, then horizontal; four run clockwise from the top. "8 16" gives 16 at
// the sides and 8 above and below, and "1 2 3 4" gives TopLeft {4, 1} and BottomRight {2, 3}. Any
// other count, none included, fails.
Edges ReadEdges(Value value) {
    const std::vector<float> n = ReadNumbers(value);
    if (n.size() == 1) return {Vec2(n[0]), Vec2(n[0])};
    if (n.size() == 2) return {{n[1], n[0]}, {n[1], n[0]}};
    if (n.size() == 4) return {{n[3], n[0]}, {n[1], n[2]}};
    FailValue(value);
}

// Serves both align and justify, so each of them accepts all five words.
Alignment ReadAlignment(Value value) {
    using enum Alignment;
    return ReadChoice<Alignment>(
        value, {{"start", Start}, {"center", Center}, {"end", End}, {"stretch", Stretch}, {"between", Between}});
}

Arrangement ReadArrangement(Value value) {
    using enum Arrangement;
    return ReadChoice<Arrangement>(value, {{"stack", Stack}, {"row", Row}, {"column", Column}, {"grid", Grid}});
}

// "fill" anchors like "center" but also gives both lengths a fill of weight 1, replacing a width
// or height set earlier. The other words leave the lengths alone.
void SetAnchor(Box& box, Value value) {
    // clang-format off
    box.Place.Anchor = ReadChoice<Vec2>(value, {
        {"top-left", {0, 0}},    {"top", {0.5, 0}},      {"top-right", {1, 0}},
        {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
        {"bottom-left", {0, 1}}, {"bottom", {0.5, 1}},   {"bottom-right", {1, 1}}, {"fill", {0.5, 0.5}}});
    // clang-format on
    if (value == "fill") box.Place.Lengths.fill(ReadLength(value));
}

// A new fill drops the second colour, so a gradient that came with a style doesn't linger behind
// an element's own plain fill. For the same reason fill-to has to be applied after fill.
void SetFill(Box& box, Value value) {
    box.Look.Fill = ThemeColor(value);
    box.Look.FillTo.reset();
}

using Setter = void (*)(Box&, Value);

// The lambdas capture nothing, which is what lets them convert to a plain function pointer. The
// "touch" setter assigns through TargetFlag, which counts the change for hit-testing.
const std::unordered_map<std::string_view, Setter> Setters{
    {"id", [](Box& b, Value v) { b.Id = v; }},
    {"data", [](Box& b, Value v) { b.Data = v; }},
    {"when", [](Box& b, Value v) { b.When = ReadChoice<bool>(v, {{"on", true}, {"off", false}}); }},
    {"width", [](Box& b, Value v) { b.Place.Lengths[0] = ReadLength(v); }},
    {"height", [](Box& b, Value v) { b.Place.Lengths[1] = ReadLength(v); }},
    {"size", [](Box& b, Value v) { b.Place.Lengths.fill(ReadLength(v)); }},
    {"min-width", [](Box& b, Value v) { b.Place.Min.x = ReadNumber(v); }},
    {"min-height", [](Box& b, Value v) { b.Place.Min.y = ReadNumber(v); }},
    {"max-width", [](Box& b, Value v) { b.Place.Max.x = ReadNumber(v); }},
    {"max-height", [](Box& b, Value v) { b.Place.Max.y = ReadNumber(v); }},
    {"anchor", SetAnchor},
    {"x", [](Box& b, Value v) { b.Place.Inset.x = ReadNumber(v); }},
    {"y", [](Box& b, Value v) { b.Place.Inset.y = ReadNumber(v); }},
    {"margin", [](Box& b, Value v) { b.Place.Margin = ReadEdges(v); }},
    {"padding", [](Box& b, Value v) { b.Layout.Padding = ReadEdges(v); }},
    {"layout", [](Box& b, Value v) { b.Layout.Kind = ReadArrangement(v); }},
    {"gap", [](Box& b, Value v) { b.Layout.Gap = ReadNumber(v); }},
    {"columns", [](Box& b, Value v) { b.Layout.Columns = RoundToInt(ReadNumber(v)); }},
    {"align", [](Box& b, Value v) { b.Layout.Across = ReadAlignment(v); }},
    {"justify", [](Box& b, Value v) { b.Layout.Along = ReadAlignment(v); }},
    {"fill", SetFill},
    {"fill-to", [](Box& b, Value v) { b.Look.FillTo = ThemeColor(v); }},
    {"gradient",
     [](Box& b, Value v) { b.Look.ShadesAcross = ReadChoice<bool>(v, {{"down", false}, {"right", true}}); }},
    {"radius", [](Box& b, Value v) { b.Look.Radius = v == "round" ? Unlimited : ReadNumber(v); }},
    {"border", [](Box& b, Value v) { b.Look.Border = ThemeColor(v); }},
    {"border-width", [](Box& b, Value v) { b.Look.BorderWidth = ReadNumber(v); }},
    {"shadow", [](Box& b, Value v) { b.Look.Shadow = ReadNumber(v); }},
    {"clip", [](Box& b, Value v) { b.Clips = ReadFlag(v); }},
    {"alpha", [](Box& b, Value v) { b.Set.Alpha = ReadNumber(v); }},
    {"scale", [](Box& b, Value v) { b.Set.Scale = ReadNumber(v); }},
    {"rotation", [](Box& b, Value v) { b.Set.Rotation = ReadNumber(v); }},
    {"touch", [](Box& b, Value v) { b.IsTarget = ReadFlag(v); }},
    {"blocks-input", [](Box& b, Value v) { b.BlocksInput = ReadFlag(v); }},
    {"interactable", [](Box& b, Value v) { b.Interactable = ReadFlag(v); }},
};

}  // namespace

// The message names neither file nor attribute. ApplyAttributes adds those and the closing full
// stop, so the text here goes without one.
void FailValue(std::string_view value) {
    Fail(fmt::format("'{}' is not a value it can have", value));
}

float ReadNumber(std::string_view value) {
    const auto number = ParseNumber<float>(value);
    if (!number) FailValue(value);
    return *number;
}

// Empty words are skipped, so extra spaces between numbers do no harm and an empty text gives an
// empty list. One bad word fails the whole list.
std::vector<float> ReadNumbers(std::string_view value) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(value, ' ')) {
        if (!word.empty()) numbers.push_back(ReadNumber(word));
    }
    return numbers;
}

// The match is exact: "True", "1" and an empty text all throw.
bool ReadFlag(std::string_view value) {
    return ReadChoice<bool>(value, {{"true", true}, {"false", false}});
}

// False means that the name is unknown and nothing was touched, so a caller can tell it from a bad
// value, which throws.
bool ApplyCommonAttribute(Element& element, std::string_view name, std::string_view value) {
    if (const auto setter = Setters.find(name); setter != Setters.end()) {
        setter->second(element.GetBox(), value);
    } else if (name == "color") {
        element.SetColor(ThemeColor(value));
    } else if (name == "style") {
        element.SetStyle(value);
    } else if (name == "active") {
        element.SetActive(ReadFlag(value));
    } else if (name == "play") {
        // The name is stored before playing starts, so AutoPlay still holds it after an element
        // that isn't live has been stopped again.
        element.GetBox().AutoPlay = value;
        element.Play(value);
        if (!element.IsLive()) element.Stop();
    } else {
        return false;
    }
    return true;
}

}  // namespace engine::ui
