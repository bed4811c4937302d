/*
 * Shows the selected option as the button's label and builds a list of all options when clicked.
 * The list exists only while open: `list` refers to it, whileOpen holds its subscriptions, and
 * CloseList gives up both. A choice only sets Selected, whose subscription then updates the label.
 */
#include "engine/ui/widgets/dropdown.h"

#include <algorithm>

#include "engine/reactive/loop.h"
#include "engine/ui/widgets.h"

namespace engine::ui {

// An open list is closed first, because its buttons stand for indices into the old options.
void Dropdown::SetOptions(std::vector<std::string> texts) {
    CloseList();
    options = std::move(texts);
    ShowSelected();
}

void Dropdown::OnBuilt() {
    Label().Set("width", "fill");
    Template("parts/dropdown_arrow").Create(*this);
    whileAlive += Selected.Subscribe([this] { ShowSelected(); });
    whileAlive += Clicked.Subscribe([this] { OpenList(); });
}

void Dropdown::OnDisabled() {
    Button::OnDisabled();
    CloseList();
}

void Dropdown::ShowSelected() {
    // A negative index turns into a huge size_t, so the one comparison below catches both ends and
    // shows an empty label.
    const auto index = static_cast<size_t>(Selected.Get());
    Label().SetLiteral(index < options.size() ? options[index] : "");
}

void Dropdown::OpenList() {
    list = Template("parts/dropdown_list").Create(&GetNode());
    whileOpen += list->Pointer().Tapped.Subscribe([this] { CloseList(); });
    whileOpen += EveryFrame().Where([this] { return !IsShown(); }).Subscribe([this] { CloseList(); });

    Element& sheet = list->Find("options");
    const Template option("parts/dropdown_option");
    for (int index = 0; const std::string& text : options) {
        auto& button = static_cast<Button&>(option.Create(sheet));
        button.Label().SetLiteral(text);
        if (index == Selected.Get()) button.Set("text-color", "accent");
        whileOpen += button.Clicked.Subscribe([this, index] {
            CloseList();
            Selected.Set(index);
        });
        ++index;
    }

    // Below the button, but never off the screen.
    sheet.SetWidth(Size().x);
    const Rect button = ScreenRect();
    const float halfHeight = sheet.ScreenRect().Size().y / 2;
    // Min.y is the button's lower edge, as y grows upwards. With that edge at 300 and a sheet 400
    // high, 300 - 200 = 100 is raised to 200, so the sheet spans 0 to 400.
    sheet.CenterOnScreenPoint({button.Center().x, std::max(button.Min.y - halfHeight, halfHeight)});
}

// Does no harm when nothing is open, which SetOptions and OnDisabled rely on.
void Dropdown::CloseList() {
    whileOpen.Clear();
    if (list) std::exchange(list, nullptr)->Remove();
}

}  // namespace engine::ui
