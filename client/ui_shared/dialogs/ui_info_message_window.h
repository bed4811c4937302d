// A message with up to two buttons. It closes before it runs the action of the button that was pressed.
#pragma once

#include <functional>
#include <string>

#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

class UIInfoMessageWindowModel final : public UIWindowModelBase {
public:
    using Action = std::function<void()>;

    // The texts are keys or finished texts. An empty action hides its button.
    UIInfoMessageWindowModel(std::string headerText, std::string bodyText, Action positive, Action negative,
                             Action defaultAction, std::string buttonText, std::string negativeText = "item_cancel");

    const std::string HeaderText;
    const std::string BodyText;
    const std::string ButtonText;
    const std::string NegativeText;
    const Action PositiveAction;
    const Action NegativeAction;
    // For the ways out that are no answer: the cross, the dimmed area and the back key.
    const Action DefaultAction;
};

class UIInfoMessageWindow final : public UIWindow<UIInfoMessageWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::InfoMessageWindow;
    static constexpr std::string_view Layout = "windows/info_message";

private:
    void OnWindowOpen(UIInfoMessageWindowModel& model) override;
    void OnBack() override { CloseAndRun(Model().DefaultAction); }
    void CloseAndRun(UIInfoMessageWindowModel::Action action);

    ui::Text& headerText = Find<ui::Text>("headerText");
    ui::Text& bodyText = Find<ui::Text>("bodyText");
    ui::Button& positiveButton = Find<ui::Button>("positiveButton");
    ui::Button& negativeButton = Find<ui::Button>("negativeButton");
    ui::Element& backdrop = Find("backdrop");
};

}  // namespace Tavrin::Ostra::Client
