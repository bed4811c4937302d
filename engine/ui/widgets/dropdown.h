// A button that shows one of several options and opens a list of them all.
#pragma once

#include <string>
#include <vector>

#include "engine/reactive/observable_value.h"
#include "engine/ui/widgets/button.h"

namespace engine::ui {

class Dropdown final : public Button {
public:
    ObservableValue<int> Selected{0};

    void SetOptions(std::vector<std::string> texts);

    void OnBuilt() override;

protected:
    void OnDisabled() override;

private:
    void ShowSelected();
    void OpenList();
    void CloseList();

    std::vector<std::string> options;
    Handle<Element> list;
    DisposableGroup whileOpen;
};

}  // namespace engine::ui
