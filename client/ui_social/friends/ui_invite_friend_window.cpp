/*
 * Turns typed text into a player's number and sends that player a friend request. The button and
 * the field's submit both lead to Invite, which parses, asks the friends system for permission and
 * only then sends. Text that is not a number leaves the window open for another try, while a
 * refused or sent request closes it.
 */
#include "client/ui_social/friends/ui_invite_friend_window.h"

#include <charconv>

#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/friends_system.h"
#include "client/ui_social/friends/ui_friends_window.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIInviteFriendWindow);

std::optional<int> ParseUserIndex(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing stop with end rejects trailing characters: "12" gives 12, but "12a" stops at the
    // letter and gives nothing. "2147483648" fails as out of range. "-5" does parse, so the check
    // for a fitting player is left to CanSendFriendRequest.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

UIInviteFriendWindowModel::UIInviteFriendWindowModel(IGameSystemLocator& locator)
    : metaModel(locator.GetSystem<MetaModel>()), friendsSystem(locator.GetSystem<FriendsSystem>()) {}

bool UIInviteFriendWindowModel::CanSendFriendRequest(int approverIndex, std::string& errorCode) const {
    return friendsSystem.CanSendFriendRequest(approverIndex, errorCode);
}

Task<> UIInviteFriendWindowModel::SendFriendRequest(int approverIndex) {
    return Tell([this, approverIndex] { friendsSystem.SendFriendRequest(approverIndex); });
}

void UIInviteFriendWindow::OnWindowOpen(UIInviteFriendWindowModel& /*model*/) {
    OnClick("inviteButton", [this] { Invite(); });
    whileOpen += inviteField.Submitted.Subscribe([this] { Invite(); });
    inviteField.Value.Set("");
}

Task<> UIInviteFriendWindow::Invite() {
    // Tell keeps the model busy for a while after sending, so a second press in that time must not
    // send the request again.
    if (Model().AsyncState.Get()) co_return;
    const std::string text = inviteField.Value.Get();
    const std::optional<int> index = ParseUserIndex(text);
    if (!index) {
        LogSystem::Instance().LogError("[UIInviteFriendWindow] Unable to parse approverIndex. Value found: " + text +
                                       ".");
        UISystem::Instance().ShowNotification(Localize(UIFriendsWindowModel::FriendErrorParsingCode), true);
        co_return;
    }
    if (std::string error; !Model().CanSendFriendRequest(*index, error)) {
        CloseWindow();
        UISystem::Instance().ShowNotification(Localize(error), true);
        co_return;
    }
    // Resumes only after the send and its delay, so the window stays open and busy until then.
    co_await Model().SendFriendRequest(*index);
    CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
