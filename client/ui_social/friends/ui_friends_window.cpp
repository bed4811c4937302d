/*
 * Lists the player's friends and the requests that still wait for an answer, and lets a friendship
 * be ended. Opening the window subscribes it to the friends, the requests and the group; their
 * signals lead to Refresh, which throws away all rows and builds them anew from the model. A row's
 * button comes back as a user index, which is checked with the friends system before the removal
 * starts. Row subscriptions and row pointers share one lifetime, and Clean ends both.
 */
#include "client/ui_social/friends/ui_friends_window.h"

#include <algorithm>

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_social/friends/ui_groups_window.h"
#include "client/ui_social/friends/ui_invite_friend_window.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIFriendsWindow);

UIFriendsWindowModel::UIFriendsWindowModel(IGameSystemLocator& locator)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      friendsSystem(locator.GetSystem<FriendsSystem>()),
      groupsSystem(locator.GetSystem<GroupsSystem>()) {}

const ObservableList<std::shared_ptr<FriendModel>>& UIFriendsWindowModel::Friends() const {
    return MetaModel.Friends.Friends;
}

const ObservableList<FriendRequestModel>& UIFriendsWindowModel::OutgoingRequests() const {
    return MetaModel.Friends.OutgoingFriendRequests;
}

const GroupModel& UIFriendsWindowModel::Group() const {
    return groupsSystem.Group;
}

int UIFriendsWindowModel::FriendsOnline() const {
    return static_cast<int>(std::ranges::count_if(Friends(), [](const auto& each) { return each->Online.Get(); }));
}

Subject<>& UIFriendsWindowModel::Updated() const {
    return friendsSystem.Updated;
}

bool UIFriendsWindowModel::CanRemoveFriend(int index, std::string& errorCode) const {
    return friendsSystem.CanRemoveFriendRequest(index, errorCode);
}

Task<> UIFriendsWindowModel::RemoveFriend(int index) {
    // The index is captured by value, so the action holds its own copy after this method returns.
    return Tell([this, index] { friendsSystem.RemoveFriendRequest(index); });
}

void UIFriendsWindow::OnWindowOpen(UIFriendsWindowModel& model) {
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    OnClick("groupButton", [] { UIStack::Instance().Open<UIGroupsWindow>(UIWindowId::FriendsWindow); });
    OnClick("inviteButton", [] { UIStack::Instance().Open<UIInviteFriendWindow>(); });
    // Four sources feed one full rebuild; the group is among them because its members decide which
    // cards show as ready.
    whileOpen += model.Updated().Subscribe([this] { Refresh(); });
    whileOpen += model.Friends().CountChanged.Subscribe([this] { Refresh(); });
    whileOpen += model.OutgoingRequests().CountChanged.Subscribe([this] { Refresh(); });
    whileOpen += model.Group().Users.CountChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void UIFriendsWindow::OnBack() {
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
}

void UIFriendsWindow::Refresh() {
    // Without this the new rows would be added below the old ones.
    Clean();
    const UIFriendsWindowModel& model = Model();
    for (const std::shared_ptr<FriendModel>& each : model.Friends().Items()) {
        // Null for a friend outside the group, so the test below yields not ready instead of
        // dereferencing it.
        const GroupUser* member = model.Group().GetUserByIndex(each->Index);
        auto& row = friendViewTemplate.Create<UIFriendView>(friendAnchor.Content());
        row.Init();
        rowEvents += row.RemoveRequested.Subscribe([this](int index) { OnRemoveRequested(index); });
        row.Refresh(*each, member && member->ready);
        friendViews.push_back(&row);
    }
    // After the friends, whom the player has asked: the request waits for the other's answer.
    for (const FriendRequestModel& request : model.OutgoingRequests().Items()) {
        ui::Element& row = requestViewTemplate.Create(friendAnchor.Content());
        row.Find<ui::Text>("nicknameText").SetText(request.Nickname);
        requestViews.push_back(&row);
    }
    friendsOnlineText.SetText(Format(Localize(FriendsOnlineCode), model.FriendsOnline()));
    const int count = model.Friends().Count();
    // A pending request alone also hides the empty text, while the group button needs a friend: no
    // friends and one request shows neither.
    noFriendsText.SetActive(count == 0 && model.OutgoingRequests().Count() == 0);
    groupButton.SetActive(count > 0);
    friendsCounterText.SetText(std::to_string(count));
}

void UIFriendsWindow::Clean() {
    // Subscriptions go before the rows whose signals they watch. Each exchange leaves the member
    // list empty before its loop runs, so a repeated call, as on a close after a refresh, handles
    // no row twice.
    rowEvents.Clear();
    for (UIFriendView* row : std::exchange(friendViews, {})) {
        row->Deinit();
        row->Root().Remove();
    }
    for (ui::Element* row : std::exchange(requestViews, {})) row->Remove();
}

void UIFriendsWindow::OnRemoveRequested(int index) {
    // A refusal puts a text key in error, which is shown localized, and no removal is started. The
    // init statement keeps error alive through the whole if, the notification included.
    if (std::string error; !Model().CanRemoveFriend(index, error)) {
        return UISystem::Instance().ShowNotification(Localize(error), true);
    }
    Model().RemoveFriend(index);
}

}  // namespace Tavrin::Ostra::Client
