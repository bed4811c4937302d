// Reads the values of layout attributes, and applies the ones that every element has. A bad value throws.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/layout/box.h"

namespace engine::ui {

[[noreturn]] void FailValue(std::string_view value);
float ReadNumber(std::string_view value);
std::vector<float> ReadNumbers(std::string_view value);
bool ReadFlag(std::string_view value);

template <class T>
T ReadChoice(std::string_view value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, choice] : choices) {
        if (name == value) return choice;
    }
    FailValue(value);
}

// False when there is no such attribute.
bool ApplyCommonAttribute(Element& element, std::string_view name, std::string_view value);

}  // namespace engine::ui
