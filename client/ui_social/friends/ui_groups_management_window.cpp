/*
 * Lets the player pick a friend to add to the group. Each row pairs a friend card with an add
 * button that is live only if the groups system accepts that friend. A click carries the friend's
 * model from the row to the window, which asks its own model for the addition, waits and then goes
 * back to the group window. Changes in the friends or in the group's member count rebuild all
 * rows, so the buttons follow the group as it fills.
 */
#include "client/ui_social/friends/ui_groups_management_window.h"

#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIGroupsManagementWindow);

UIGroupsManagementWindowModel::UIGroupsManagementWindowModel(IGameSystemLocator& locator)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      friendsSystem(locator.GetSystem<FriendsSystem>()),
      groupsSystem(locator.GetSystem<GroupsSystem>()) {}

const ObservableList<std::shared_ptr<FriendModel>>& UIGroupsManagementWindowModel::Friends() const {
    return MetaModel.Friends.Friends;
}

const GroupModel& UIGroupsManagementWindowModel::Group() const {
    return groupsSystem.Group;
}

Subject<>& UIGroupsManagementWindowModel::Updated() const {
    return friendsSystem.Updated;
}

bool UIGroupsManagementWindowModel::IsAddable(const FriendModel& friendModel) const {
    return groupsSystem.CanAddUser(friendModel.Index);
}

Task<> UIGroupsManagementWindowModel::AddFriendToGroup(std::shared_ptr<FriendModel> friendModel) {
    // Only the index is copied into the action, so it does not depend on the friend's model
    // staying alive.
    return Tell([this, index = friendModel->Index] { groupsSystem.AddUser(index); });
}

void UIFriendAdaptedView::Init() {
    // The friend is read at the click, not when subscribing, so Init may run before the first
    // Refresh.
    clicks += addButton.Clicked.Subscribe([this] { AddClicked.Emit(friendModel); });
}

void UIFriendAdaptedView::Refresh(std::shared_ptr<FriendModel> model, bool isAddable, bool ready) {
    friendModel = std::move(model);
    // A friend who cannot be added stays in the list at half opacity, with the button disabled.
    addGroup.SetAlpha(isAddable ? 1 : 0.5F);
    addButton.SetInteractable(isAddable);
    friendView.Refresh(*friendModel, ready);
}

void UIGroupsManagementWindow::OnWindowOpen(UIGroupsManagementWindowModel& model) {
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    whileOpen += model.Updated().Subscribe([this] { Refresh(); });
    whileOpen += model.Friends().CountChanged.Subscribe([this] { Refresh(); });
    whileOpen += model.Group().Users.CountChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void UIGroupsManagementWindow::OnBack() {
    UIStack::Instance().BackTo(UIWindowId::GroupsWindow);
}

void UIGroupsManagementWindow::Refresh() {
    RemoveRows();
    const UIGroupsManagementWindowModel& model = Model();
    for (const std::shared_ptr<FriendModel>& each : model.Friends().Items()) {
        // Null when the friend is not in the group; such a card is drawn as not ready.
        const GroupUser* member = model.Group().GetUserByIndex(each->Index);
        auto& row = friendViewTemplate.Create<UIFriendAdaptedView>(friendAnchor.Content());
        rowEvents += row.AddClicked.Subscribe([this](const std::shared_ptr<FriendModel>& chosen) { Add(chosen); });
        row.Init();
        row.Refresh(each, model.IsAddable(*each), member && member->ready);
        views.push_back(&row);
    }
    // Counts rows, not addable friends: a list whose buttons are all disabled still hides this
    // text.
    noFriendsText.SetActive(views.empty());
}

void UIGroupsManagementWindow::RemoveRows() {
    // Signals are cut before the rows go, and the exchange empties the member list so that no
    // removed row is met again.
    rowEvents.Clear();
    for (UIFriendAdaptedView* row : std::exchange(views, {})) {
        row->Deinit();
        row->Root().Remove();
    }
}

// The friend is taken by value, so the coroutine does not lean on the row's own pointer, which a
// rebuild drops. Going back waits for the addition to complete; an exception from it would leave
// this window open.
Task<> UIGroupsManagementWindow::Add(std::shared_ptr<FriendModel> friendModel) {
    co_await Model().AddFriendToGroup(std::move(friendModel));
    OnBack();
}

}  // namespace Tavrin::Ostra::Client
