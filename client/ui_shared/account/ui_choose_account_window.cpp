/*
 * Offers the player two accounts and reports which one was chosen. The window fills one widget for
 * each user of the model, and a press in either widget first runs GoBack and then the model's
 * matching method, which calls the callback with the chosen id first and the other id second.
 * OnBack leaves by the same GoBack without calling the callback, so backing out chooses nothing.
 */
#include "client/ui_shared/account/ui_choose_account_window.h"

#include <array>

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIChooseAccountWindow);

void UIChooseAccountWindowModel::ChooseTargetAccount() const {
    if (chosenCallback) chosenCallback(TargetUser.userId, BindedUser.userId);
}

void UIChooseAccountWindowModel::ChooseBindedAccount() const {
    if (chosenCallback) chosenCallback(BindedUser.userId, TargetUser.userId);
}

void UIChooseUserInfoWidget::Init(const MetaBindResponse::UserInfo& user) {
    struct Look {
        MetaBindResponse::AccountType Type;
        const char* PictureId;
        const char* HeaderKey;
    };
    using enum MetaBindResponse::AccountType;
    constexpr std::array Looks{Look{None, "guestPicture", "item_account_guest"},
                               Look{Google, "googlePicture", "item_account_google"},
                               Look{Facebook, "facebookPicture", "item_account_facebook"}};
    // Each picture is set on or off in every pass, so a second Init leaves no picture of the
    // former user showing.
    for (const Look& look : Looks) {
        Find(look.PictureId).SetActive(look.Type == user.accountType);
        if (look.Type == user.accountType) accountType.SetKey(look.HeaderKey);
    }
    // The stored level counts from zero, so a stored 4 is shown as 5. It is widened to 64 bits
    // before the 1 is added.
    accountInfo.SetLiteral(user.nickname + '\n' + Format(Localize("item_level_pattern"), std::int64_t{user.level} + 1));
}

// The window gives way to the one it came from before the choice is sent: a choice that is refused keeps the login
// the player had, and leaves the player there, not in a lobby without a window.
void UIChooseAccountWindow::OnWindowOpen(UIChooseAccountWindowModel& model) {
    whileOpen += targetUser.UserChosen.Subscribe([this, &model] {
        GoBack();
        model.ChooseTargetAccount();
    });
    whileOpen += bindedUser.UserChosen.Subscribe([this, &model] {
        GoBack();
        model.ChooseBindedAccount();
    });
    targetUser.Init(model.TargetUser);
    bindedUser.Init(model.BindedUser);
}

void UIChooseAccountWindow::OnBack() {
    GoBack();
}

void UIChooseAccountWindow::GoBack() {
    UIStack& stack = UIStack::Instance();
    // The order is the preference: the main window is tried only when the stack has no way back to
    // the profile, and the window closes itself only when both fail.
    if (!stack.BackTo(UIWindowId::ProfileWindow) && !stack.BackTo(UIWindowId::MainWindow)) CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
