/*
 * Shows a string through a TextBlock, which holds the source text and its style, measures it and
 * finds links. Tagged, literal and translated text all end in Show, which skips unchanged text and
 * otherwise invalidates the layout. Since the fit depends on the box's current size, FitToBox runs
 * before the block is drawn or asked about links or truncation.
 */
#include "engine/ui/widgets/text.h"

#include <algorithm>

#include "engine/data/text.h"
#include "engine/scene/node.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/attributes.h"
#include "engine/ui/theme.h"
#include "engine/ui/type/text_block.h"

namespace engine::ui {

namespace {

void WarnOfEmptyKey(const Node& label) {
    Log(LogType::Warning, fmt::format("Localization key is empty! Fill it or remove component from '{}.{}'",
                                      label.Parent() ? label.Parent()->Name : "", label.Name));
}

}  // namespace

// "<b>" becomes "<lt>b>". Replacing the opening bracket is enough, since no tag can start without
// it.
std::string EscapeTags(std::string_view text) {
    return ReplaceAll(text, "<", "<lt>");
}

Text::Text() : block(std::make_unique<TextBlock>(GetBox().Owner->Fonts(), GetBox().Owner->GetTheme())) {}

// Defined here because unique_ptr needs the complete TextBlock to delete it, and the header only
// declares that class.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    // Without this, the next change of language would replace the new text with the old key's
    // translation.
    translation.Dispose();
    Show(text, false);
}

void Text::SetLiteral(std::string_view text) {
    translation.Dispose();
    Show(text, true);
}

void Text::SetKey(std::string_view key) {
    // Keeps its own copy of the key, because it runs again at every Retranslated, long after the
    // caller's view may be gone.
    const auto translate = [this, key = std::string(key)] {
        // An empty key only logs a warning, and the text shown before stays.
        key.empty() ? WarnOfEmptyKey(GetNode()) : Show(GetBox().Owner->Translate(key), false);
    };
    translation = GetBox().Owner->Retranslated.Subscribe(translate);
    translate();
}

const std::string& Text::GetText() const {
    return block->Source().Text;
}

void Text::Show(std::string_view text, bool literal) {
    // The flag counts too, as the same characters can look different: "<b>" is a tag in one mode
    // and three letters in the other.
    if (text == GetText() && literal == block->Source().Literal) return;
    block->Edit().Text = text;
    block->Edit().Literal = literal;
    if (!literal && GetText().find("<link") != std::string::npos) ListenForLinks();
    InvalidateLayout();
}

void Text::ListenForLinks() {
    linkTaps = Pointer().Tapped.Subscribe([this](const PointerEvent& tap) {
        // Converts from the centre with y up to the text's top left corner with y down. In a box
        // of 200 by 40 with padding 10 left and 5 top, a tap in the middle gives (90, 15).
        const Vec2 point = ScreenToLocal(tap.Position) * Vec2(1, -1) + Size() * 0.5F - GetBox().Layout.Padding.TopLeft;
        FitToBox();
        if (const std::string* link = block->LinkAt(point)) LinkClicked.Emit(*link);
    });
}

void Text::SetColor(Color value) {
    // Colour does not affect measuring, so a repaint is enough and the layout stays.
    if (std::exchange(color, value) != value) InvalidatePicture();
}

void Text::SetFontSize(float size) {
    if (size == FontSize()) return;
    block->Edit().FontSize = std::max(1.0F, size);
    InvalidateLayout();
}

float Text::FontSize() const {
    return block->Source().FontSize;
}

void Text::SetBold(bool bold) {
    if (bold == IsBold()) return;
    block->Edit().Bold = bold;
    InvalidateLayout();
}

bool Text::IsBold() const {
    return block->Source().Bold;
}

bool Text::IsTruncated() {
    // Called for its effect and not its result, ahead of FitToBox, which reads the size stored in
    // the box.
    Size();
    FitToBox();
    return block->IsTruncated();
}

void Text::FitToBox() {
    block->Fit(GetBox().Size - GetBox().Layout.Padding.Sum());
}

bool Text::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "text") {
        // "@shop.title" looks up the key "shop.title"; other values are shown as text with tags.
        value.starts_with('@') ? SetKey(value.substr(1)) : SetText(value);
    } else if (name == "size" || name == "font-size") {
        SetFontSize(GetBox().Owner->GetTheme().TextSize(value));
    } else if (name == "bold") {
        SetBold(ReadFlag(value));
    } else if (name == "caps") {
        block->Edit().Caps = ReadFlag(value);
    } else if (name == "wrap") {
        block->Edit().Wraps = GetBox().Place.Yields = ReadFlag(value);
    } else if (name == "text-align") {
        block->Edit().Align = ReadChoice<float>(value, {{"left", 0}, {"center", 0.5}, {"right", 1}});
    } else if (name == "text-shadow") {
        shadowed = ReadFlag(value);
    } else {
        return Element::ApplyAttribute(name, value);
    }
    return true;
}

Vec2 Text::MeasureContent(Vec2 available) {
    return block->Measure(available.x);
}

void Text::Paint(Painter& painter) {
    Element::Paint(painter);
    FitToBox();
    const Vec2 corner = GetBox().Layout.Padding.TopLeft;
    // Drawn first so that it lies under the letters, and given their alpha so that both fade
    // together.
    if (shadowed) painter.TextShadow(*block, corner, color.A);
    painter.Letters(*block, corner, color);
}

}  // namespace engine::ui
