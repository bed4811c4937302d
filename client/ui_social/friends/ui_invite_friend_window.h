// Sends a friend request to the player whose number is typed in.
#pragma once

#include <optional>
#include <string_view>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_social/friends/ui_social_window_model.h"
#include "engine/ui/widgets/text_field.h"

namespace Tavrin::Ostra::Client {

// The whole text as a 32-bit number, or nothing: no blanks, letters or overflow.
std::optional<int> ParseUserIndex(std::string_view text);

class UIInviteFriendWindowModel final : public UISocialWindowModel {
public:
    explicit UIInviteFriendWindowModel(IGameSystemLocator& locator);

    // False with the text key that says why.
    bool CanSendFriendRequest(int approverIndex, std::string& errorCode) const;
    Task<> SendFriendRequest(int approverIndex);

private:
    MetaModel& metaModel;
    FriendsSystem& friendsSystem;
};

class UIInviteFriendWindow final : public UIWindowAsync<UIInviteFriendWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::InviteFriendWindow;
    static constexpr std::string_view Layout = "windows/invite_friend";

private:
    void OnWindowOpen(UIInviteFriendWindowModel& model) override;
    void OnWindowClose() override { inviteField.Blur(); }
    Task<> Invite();

    ui::TextField& inviteField = Find<ui::TextField>("inviteField");
};

}  // namespace Tavrin::Ostra::Client
