/*
 * Edits Value from the keyboard while the field has focus, and mirrors it in the parts of its
 * layout. Focus subscribes to the input service and Blur drops those subscriptions. Typing and
 * erasing only set Value, whose subscription calls Refresh to update what is seen.
 */
#include "engine/ui/widgets/text_field.h"

#include "engine/data/text.h"
#include "engine/input/input.h"
#include "engine/reactive/loop.h"
#include "engine/ui/layout/attributes.h"
#include "engine/ui/widgets.h"

namespace engine::ui {

void TextField::Focus() {
    // A second call must not subscribe again, or every character would be typed twice.
    if (std::exchange(focused, true)) return;
    Input& input = Loop::Service<Input>();
    whileFocused += input.TextEntered.Subscribe([this](const std::string& text) { Type(text); });
    whileFocused += input.KeyTyped.Subscribe([this](Key key) {
        if (key == Key::Backspace) EraseLast();
        if (key != Key::Enter) return;
        Blur();
        Submitted.Emit();
    });
    whileFocused += input.Touched.Subscribe([this](const Touch& touch) {
        if (touch.Phase == TouchPhase::Began && !ScreenRect().Contains(touch.Position)) Blur();
    });
    // A window takes a frame to appear, so only having been seen and then hidden ends the typing.
    whileFocused += EveryFrame().Subscribe([this, &input, seen = false]() mutable {
        // Set anew every frame, so if another field's Blur turns it off, the focused field turns
        // it back on.
        input.TextEntryWanted = true;
        if (std::exchange(seen, IsShown()) && !IsShown()) Blur();
    });
    Refresh();
}

void TextField::Blur() {
    // OnDisabled calls this on unfocused fields too. Returning here keeps them from switching off
    // text entry for the field that has focus.
    if (!std::exchange(focused, false)) return;
    whileFocused.Clear();
    Loop::Service<Input>().TextEntryWanted = false;
    Refresh();
}

bool TextField::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "placeholder") {
        placeholderText = value;
    } else if (name == "max-length") {
        MaxLength = RoundToInt(ReadNumber(value));
    } else if (name == "digits") {
        digitsOnly = ReadFlag(value);
    } else if (name == "masked") {
        masked = ReadFlag(value);
    } else {
        return Element::ApplyAttribute(name, value);
    }
    return true;
}

void TextField::OnBuilt() {
    Element& parts = Template("parts/field").Create(*this);
    content = &parts.Find<Text>("typed");
    placeholder = &parts.Find<Text>("placeholder");
    caret = &parts.Find("caret");
    // Goes through the `text` attribute, so a placeholder that starts with '@' is translated.
    placeholder->Set("text", placeholderText);
    whileAlive += Value.Subscribe([this] { Refresh(); });
    whileAlive += Pointer().Tapped.Subscribe([this] { Focus(); });
}

void TextField::OnDisabled() {
    Element::OnDisabled();
    Blur();
}

void TextField::Type(std::string_view text) {
    if (!IsInteractable()) return;
    // Works on decoded characters, so MaxLength counts characters and not bytes.
    std::u32string characters = DecodeUtf8(Value.Get());
    for (const char32_t character : DecodeUtf8(text)) {
        // Without `digits`, only control characters such as tabs and line breaks are dropped.
        const bool allowed = digitsOnly ? character >= '0' && character <= '9' : character >= ' ';
        // Checked for each character, so long input is cut and not refused: with a limit of 5,
        // "abcd" and a typed "xyz" give "abcdx".
        if (allowed && (MaxLength <= 0 || std::ssize(characters) < MaxLength)) characters += character;
    }
    Value.Set(EncodeUtf8(characters));
}

void TextField::EraseLast() {
    // Removes a whole character, however many bytes it takes: "é" goes in one press.
    if (IsInteractable() && !Value.Get().empty()) Value.Set(Utf8Left(Value.Get(), Utf8Length(Value.Get()) - 1));
}

void TextField::Refresh() {
    // A masked field shows one dot per character, not per byte. SetLiteral keeps typed tags from
    // being read as tags.
    content->SetLiteral(masked ? EncodeUtf8(std::u32string(Utf8Length(Value.Get()), U'•')) : Value.Get());
    placeholder->SetActive(Value.Get().empty());
    caret->SetActive(focused);
    SetStyle(focused ? "field-focused" : "field-idle");
}

}  // namespace engine::ui
