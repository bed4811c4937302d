// Lets a player without a stored login choose how to sign in, and links the legal documents and the help pages.
#pragma once

#include <functional>

#include "client/core/ui_framework/ui_window.h"
#include "common/meta_records/auth_type.h"

namespace Tavrin::Ostra::Client {

class UILoginWindowModel final : public UIWindowModelBase {
public:
    explicit UILoginWindowModel(std::function<void(AuthType)> authCallback) : authCallback(std::move(authCallback)) {}

    // Closes the window, then tells the opener.
    void Auth(AuthType authType) const;
    // The licence agreement, the privacy policy or the terms of use, in that order.
    static void OpenDocument(std::size_t index);
    static void OpenFAQ();

private:
    std::function<void(AuthType)> authCallback;
};

class UILoginWindow final : public UIWindow<UILoginWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::LoginWindow;
    static constexpr std::string_view Layout = "windows/login";

private:
    void OnWindowOpen(UILoginWindowModel& model) override;
    void OnBack() override {}
    void SignIn(AuthType authType);

    ui::Text& conditionsText = Find<ui::Text>("conditionsText");
};

}  // namespace Tavrin::Ostra::Client
