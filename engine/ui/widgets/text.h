// A label. It wraps if told to, shrinks until it fits its box, and understands b, size, color, link and sprite tags.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/element.h"

namespace engine::ui {

class TextBlock;

// Makes what a player typed safe to put inside a text with tags.
std::string EscapeTags(std::string_view text);

class Text final : public Element {
public:
    Text();
    ~Text() override;

    void SetText(std::string_view text);
    // Draws every character as it stands: for nicknames and anything else that players type.
    void SetLiteral(std::string_view text);
    // Shows the key's translation, and follows the language.
    void SetKey(std::string_view key);
    const std::string& GetText() const;

    void SetColor(Color value) override;
    Color GetColor() const override { return color; }
    void SetFontSize(float size);
    float FontSize() const;
    void SetBold(bool bold);
    bool IsBold() const;
    // Whether it had to be cut short even at its smallest size.
    bool IsTruncated();

    // The value of a tapped <link=...> tag.
    Subject<std::string> LinkClicked;

    bool ApplyAttribute(std::string_view name, std::string_view value) override;
    Vec2 MeasureContent(Vec2 available) override;
    void Paint(Painter& painter) override;

private:
    void Show(std::string_view text, bool literal);
    void FitToBox();
    void ListenForLinks();

    std::unique_ptr<TextBlock> block;
    Color color;
    bool shadowed = false;
    Subscription translation;
    Subscription linkTaps;
};

}  // namespace engine::ui
