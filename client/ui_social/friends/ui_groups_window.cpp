/*
 * Shows the members of the player's group as rows and lets the player remove members, add friends
 * or start the group. The model passes questions straight to the groups system and sends commands
 * through Tell, which keeps the window busy for a while. A command does not touch the rows itself:
 * they are rebuilt when the member count changes. Each rebuild drops the old rows before making
 * new ones and then decides anew which buttons show.
 */
#include "client/ui_social/friends/ui_groups_window.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/groups_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_social/friends/ui_groups_management_window.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIGroupsWindow);

UIGroupsWindowModel::UIGroupsWindowModel(IGameSystemLocator& locator, UIWindowId executorWindowId)
    : GameSystemLocator(locator),
      ExecutorWindowId(executorWindowId),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      groupsSystem(locator.GetSystem<GroupsSystem>()) {}

const GroupModel& UIGroupsWindowModel::Group() const {
    return groupsSystem.Group;
}

int UIGroupsWindowModel::SelfIndex() const {
    return MetaModel.Index;
}

bool UIGroupsWindowModel::IsGroupLimitReached() const {
    return groupsSystem.IsGroupLimitReached();
}

Subject<std::string>& UIGroupsWindowModel::Kicked() const {
    return groupsSystem.Kicked;
}

std::optional<std::string> UIGroupsWindowModel::TakeUntoldEnd() const {
    return groupsSystem.TakeUntoldEnd();
}

// Only the yes or no matters here, so the reason that the system writes out is dropped.
bool UIGroupsWindowModel::CanStartGroup() const {
    std::string ignored;
    return groupsSystem.CanStartGroup(SelfIndex(), ignored);
}

bool UIGroupsWindowModel::CanRemoveUser(int approverIndex) const {
    return groupsSystem.CanRemoveUser(approverIndex);
}

// The index is copied into the lambda, so the command does not depend on the row that asked for
// it.
Task<> UIGroupsWindowModel::RemoveUser(int approverIndex) {
    return Tell([this, approverIndex] { groupsSystem.RemoveUser(approverIndex); });
}

Task<> UIGroupsWindowModel::StartGroup() {
    return Tell([this] { groupsSystem.StartGroup(); });
}

void UIGroupsWindow::OnWindowOpen(UIGroupsWindowModel& model) {
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    whileOpen += model.Kicked().Subscribe([this](const std::string& reason) { OnKicked(reason); });
    // The subscription only reports later changes, so the explicit Refresh at the end of this
    // method draws the first state.
    whileOpen += model.Group().Users.CountChanged.Subscribe([this] { Refresh(); });
    OnClick("addButton", [] { UIStack::Instance().Open<UIGroupsManagementWindow>(); });
    OnClick("startButton", [&model] { model.StartGroup(); });
    Refresh();
}

void UIGroupsWindow::OnBack() {
    UIStack::Instance().BackTo(Model().ExecutorWindowId);
}

// RemoveRows must come first, because CreateRows appends to views and would otherwise show members
// twice.
void UIGroupsWindow::Refresh() {
    RemoveRows();
    CreateRows();
    RefreshAddButton();
    RefreshStartButton();
}

void UIGroupsWindow::CreateRows() {
    const UIGroupsWindowModel& model = Model();
    const int selfIndex = model.SelfIndex();
    const int leaderIndex = model.Group().LeaderIndex.Get();
    for (const GroupUser& member : model.Group().Users.Items()) {
        auto& row = viewTemplate.Create<UIGrouperView>(viewAnchor.Content());
        // Subscribed per row in rowEvents, which RemoveRows clears, so handlers do not pile up
        // over rebuilds.
        rowEvents += row.KickRequested.Subscribe([this](int index) { Model().RemoveUser(index); });
        row.Init();
        row.Refresh(member, selfIndex, leaderIndex);
        views.push_back(&row);
    }
    noGroupText.SetActive(views.empty());
}

void UIGroupsWindow::RemoveRows() {
    rowEvents.Clear();
    // The exchange empties views before the loop starts, so nothing reached from the loop finds a
    // half-removed list. Each row gives up its own subscriptions before its element leaves the
    // tree.
    for (UIGrouperView* row : std::exchange(views, {})) {
        row->Deinit();
        row->Root().Remove();
    }
}

void UIGroupsWindow::RefreshAddButton() {
    const UIGroupsWindowModel& model = Model();
    const bool leads = model.Group().LeaderIndex.Get() == model.SelfIndex();
    // Without an initialised group the button shows for everyone. In a group it shows only for the
    // leader while there is room: with leader 7, player 7 sees it until the limit is reached and
    // player 9 does not.
    addButton.SetActive(!model.Group().IsInited.Get() || (leads && !model.IsGroupLimitReached()));
    // Makes the button the last child of its parent: with four children it gets index 3.
    addButton.SetSiblingIndex(static_cast<int>(addButton.Parent()->Children().size()) - 1);
}

void UIGroupsWindow::RefreshStartButton() {
    const UIGroupsWindowModel& model = Model();
    startButton.SetActive(model.Group().LeaderIndex.Get() == model.SelfIndex() && model.CanStartGroup());
}

// The reason is a text key, localized only when shown. The stored reason is taken as well, since
// this handler tells it and it must not be told a second time elsewhere.
void UIGroupsWindow::OnKicked(const std::string& reason) {
    UIStack::Instance().BackTo(Model().ExecutorWindowId);
    Model().TakeUntoldEnd();
    UISystem::Instance().ShowNotification(Localize(reason), NoticeKind::Plain);
}

}  // namespace Tavrin::Ostra::Client
