#include "client/ui_shared/dialogs/ui_confirm_window.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIConfirmWindow);

void UIConfirmWindowModel::Deinit() {
    Resolve(false);
    UIWindowModelAsync::Deinit();
}

void UIConfirmWindow::OnWindowOpen(UIConfirmWindowModel& model) {
    OnClick("okayButton", [this] { Answer(true); });
    for (const char* refusal : {"crossButton", "noButton"}) OnClick(refusal, [this] { Answer(false); });
    messageText.SetText(model.Message);
}

void UIConfirmWindow::Answer(bool isOkay) {
    UIConfirmWindowModel& answered = Model();
    answered.Resolve(isOkay);
    // The waiter has run by now, and may already be asking its next question here.
    if (&Model() == &answered) CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
