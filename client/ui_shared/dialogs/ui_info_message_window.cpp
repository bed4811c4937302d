#include "client/ui_shared/dialogs/ui_info_message_window.h"

#include <algorithm>

#include "client/core/localization/localization_system.h"
#include "engine/render/camera.h"

namespace Tavrin::Ostra::Client {

namespace {

// A key is words joined by underscores ("item_error"), with no space; anything else, such as a text made with a
// file's name in it, was finished by the opener and is shown as it is.
bool IsKey(std::string_view text) {
    return text.find('_') != std::string_view::npos &&
           std::ranges::none_of(text, [](char each) { return each == ' ' || each == '\n'; });
}

std::string Shown(const std::string& text) {
    return IsKey(text) ? Localize(text) : text;
}

}  // namespace

OSTRA_WINDOW(UIInfoMessageWindow);

UIInfoMessageWindowModel::UIInfoMessageWindowModel(std::string headerText, std::string bodyText, Action positive,
                                                   Action negative, Action defaultAction, std::string buttonText,
                                                   std::string negativeText)
    : HeaderText(std::move(headerText)),
      BodyText(std::move(bodyText)),
      ButtonText(std::move(buttonText)),
      NegativeText(std::move(negativeText)),
      PositiveAction(std::move(positive)),
      NegativeAction(std::move(negative)),
      DefaultAction(std::move(defaultAction)) {}

void UIInfoMessageWindow::OnWindowOpen(UIInfoMessageWindowModel& model) {
    OnClick("positiveButton", [this] { CloseAndRun(Model().PositiveAction); });
    OnClick("negativeButton", [this] { CloseAndRun(Model().NegativeAction); });

    positiveButton.SetActive(model.PositiveAction != nullptr);
    negativeButton.SetActive(model.NegativeAction != nullptr);
    headerText.SetText(Shown(model.HeaderText));
    bodyText.SetText(Shown(model.BodyText));
    positiveButton.Label().SetText(Shown(model.ButtonText));
    negativeButton.Label().SetText(Shown(model.NegativeText));
    // Before the lobby or a battle has a world to show, as when the first login fails, the dialog stands on the
    // title screen rather than on black.
    backdrop.SetActive(Camera::Main() == nullptr);
}

void UIInfoMessageWindow::CloseAndRun(UIInfoMessageWindowModel::Action action) {
    CloseWindow();
    if (action) action();
}

}  // namespace Tavrin::Ostra::Client
