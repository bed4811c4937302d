/*
 * Carries the player's choice of sign-in from a button to the callback given by the opener, and
 * opens the legal and help pages on the device. The window reports its opening and each choice as
 * Pelmo events.
 */
#include "client/ui_shared/front_door/ui_login_window.h"

#include <array>

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "engine/data/text.h"
#include "engine/device/device.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UILoginWindow);

namespace {

// The position is the link id used in the conditions text, so the order must match that text: link
// "1" opens the second address.
constexpr std::array Documents{"https://ostra.example/legal/licence", "https://ostra.example/legal/privacy",
                               "https://ostra.example/legal/terms"};
constexpr const char* FaqAddress = "https://ostra.example/support/{0}";

}  // namespace

// Closing first lets the callback open other windows without this one in the way. An empty
// callback is skipped.
void UILoginWindowModel::Auth(AuthType authType) const {
    UISystem::Instance().CloseWindow(UIWindowId::LoginWindow);
    if (authCallback) authCallback(authType);
}

void UILoginWindowModel::OpenDocument(std::size_t index) {
    Loop::Service<Device>().OpenUrl(Documents.at(index));
}

void UILoginWindowModel::OpenFAQ() {
    const LocalizationLanguage language = LocalizationSystem::Instance().CurrentLanguage().Get();
    // The language's formatter fills the {0} of the address.
    Loop::Service<Device>().OpenUrl(Format(FaqAddress, SimpleUIUtils::GetLanguageFormatter(language)));
}

void UILoginWindow::OnWindowOpen(UILoginWindowModel& /*model*/) {
    OnClick("guestButton", [this] { SignIn(AuthType::Game); });
    OnClick("fbButton", [this] { SignIn(AuthType::Facebook); });
    OnClick("googleButton", [this] { SignIn(AuthType::Google); });
    OnClick("faqButton", &UILoginWindowModel::OpenFAQ);
    whileOpen += conditionsText.LinkClicked.Subscribe([](const std::string& link) {
        // A link that is not a number is ignored. A number past the last document would throw in
        // OpenDocument.
        if (const auto index = ParseNumber<std::size_t>(link)) UILoginWindowModel::OpenDocument(*index);
    });
    PelmoSystem::Instance().SendEvent(PelmoEvent::Login);
}

void UILoginWindow::SignIn(AuthType authType) {
    Model().Auth(authType);
    // Sent after the callback has returned. The event carries the enum's number, so renumbering
    // AuthType changes what is reported.
    PelmoSystem::Instance().SendEvent(PelmoEvent::Auth, static_cast<int>(authType));
}

}  // namespace Tavrin::Ostra::Client
