// When a sign-in belongs to another account than the one being played, lets the player keep one of the two.
#pragma once

#include <functional>
#include <string>

#include "client/core/ui_framework/ui_window.h"
#include "common/meta_records/account_records.h"

namespace Tavrin::Ostra::Client {

// Holds both accounts and the callback for one choice. The users are constant, so the ids reported
// are those of the accounts that were shown.
class UIChooseAccountWindowModel final : public UIWindowModelAsync {
public:
    using ChosenCallback = std::function<void(std::string chosenUserId, std::string resetUserId)>;

    // The arguments are taken by value and moved into the members, so the model keeps its own
    // copies and the opener's need not outlive the call.
    UIChooseAccountWindowModel(MetaBindResponse::UserInfo targetUser, MetaBindResponse::UserInfo bindedUser,
                               ChosenCallback chosenCallback)
        : TargetUser(std::move(targetUser)),
          BindedUser(std::move(bindedUser)),
          chosenCallback(std::move(chosenCallback)) {}

    void ChooseTargetAccount() const;
    void ChooseBindedAccount() const;

    const MetaBindResponse::UserInfo TargetUser;
    const MetaBindResponse::UserInfo BindedUser;

private:
    // May be empty; both Choose methods test it first, because calling an empty std::function
    // throws.
    ChosenCallback chosenCallback;
};

// Shows one account and is used twice by the window, so it knows nothing of which side it stands
// for.
class UIChooseUserInfoWidget final : public ui::View {
public:
    void Init(const MetaBindResponse::UserInfo& user);

    // Refers to the button's own click signal, so subscribers hear the press directly and nothing
    // has to be passed on.
    const Subject<>& UserChosen = Find<ui::Button>("actionButton").Clicked;

private:
    ui::Text& accountType = Find<ui::Text>("accountType");
    ui::Text& accountInfo = Find<ui::Text>("accountInfo");
};

class UIChooseAccountWindow final : public UIWindowAsync<UIChooseAccountWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ChooseAccountWindow;
    static constexpr std::string_view Layout = "windows/choose_account";

private:
    void OnWindowOpen(UIChooseAccountWindowModel& model) override;
    void OnBack() override;
    // Shared by the back key and both choices, so that they all leave to the same place.
    void GoBack();

    UIChooseUserInfoWidget& targetUser = Attach<UIChooseUserInfoWidget>("targetUser");
    UIChooseUserInfoWidget& bindedUser = Attach<UIChooseUserInfoWidget>("bindedUser");
};

}  // namespace Tavrin::Ostra::Client
