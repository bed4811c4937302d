#include "client/ui_shared/dialogs/ui_info_message_window.h"

#include "client/core/localization/localization_system.h"
#include "engine/render/camera.h"

namespace Tavrin::Ostra::Client {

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
    headerText.SetText(Localize(model.HeaderText));
    bodyText.SetText(Localize(model.BodyText));
    positiveButton.Label().SetText(Localize(model.ButtonText));
    negativeButton.Label().SetText(Localize(model.NegativeText));
    // Before the lobby or a battle has a world to show, as when the first login fails, the dialog stands on the
    // title screen rather than on black.
    backdrop.SetActive(Camera::Main() == nullptr);
}

void UIInfoMessageWindow::CloseAndRun(UIInfoMessageWindowModel::Action action) {
    CloseWindow();
    if (action) action();
}

}  // namespace Tavrin::Ostra::Client
