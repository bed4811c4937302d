// A line that the player types into. What is typed is never read as tags.
#pragma once

#include <string>

#include "engine/reactive/observable_value.h"
#include "engine/ui/element.h"

namespace engine::ui {

class Text;

class TextField final : public Element {
public:
    ObservableValue<std::string> Value{std::string()};
    // Enter was pressed.
    Subject<> Submitted;
    // In characters; 0 is no limit.
    int MaxLength = 0;

    void Focus();
    void Blur();

    bool ApplyAttribute(std::string_view name, std::string_view value) override;
    void OnBuilt() override;

protected:
    void OnDisabled() override;

private:
    void Type(std::string_view text);
    void EraseLast();
    void Refresh();

    std::string placeholderText;
    bool digitsOnly = false;
    bool masked = false;
    bool focused = false;
    Text* content = nullptr;
    Text* placeholder = nullptr;
    Element* caret = nullptr;
    DisposableGroup whileFocused;
};

}  // namespace engine::ui
