// Asks a yes-or-no question; the opener awaits the model's answer.
#pragma once

#include <string>

#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

class UIConfirmWindowModel final : public UIWindowModelAsync {
public:
    explicit UIConfirmWindowModel(std::string message) : Message(std::move(message)) {}

    // A question that is closed without an answer counts as refused.
    void Deinit() override;

    Task<bool> Awaiter() const { return tcs.GetTask(); }
    void Resolve(bool isOkay) const { tcs.SetResult(isOkay); }

    // A finished text, not a key.
    const std::string Message;

private:
    CompletionSource<bool> tcs;
};

class UIConfirmWindow final : public UIWindowAsync<UIConfirmWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ConfirmWindow;
    static constexpr std::string_view Layout = "windows/confirm";

private:
    void OnWindowOpen(UIConfirmWindowModel& model) override;
    void OnBack() override { Answer(false); }
    void Answer(bool isOkay);

    ui::Text& messageText = Find<ui::Text>("messageText");
};

}  // namespace Tavrin::Ostra::Client
