/*
 * Draws the player's group in the lobby and tells the player when membership has ended. The view
 * model reads the group, its leader and the end reason from the groups system, and passes removals
 * to the functions that the lobby supplied. The panel subscribes to the group's state in Init and
 * repaints all its slots on each change. Init must run before Refresh or TellUntoldEnd, and after
 * Deinit they have no view model to read.
 */
#include "client/ui_social/friends/groups_view.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"
#include "client/ui_social/friends/friend_view.h"
#include "client/ui_social/friends/ui_groups_window.h"

namespace Tavrin::Ostra::Client {

GroupsViewModel::GroupsViewModel(IGameSystemLocator& locator, GroupRequests requests)
    : GameSystemLocator(locator),
      metaModel(locator.GetSystem<MetaModel>()),
      groupsSystem(locator.GetSystem<GroupsSystem>()),
      friendsSystem(locator.GetSystem<FriendsSystem>()),
      requests(std::move(requests)) {}

const GroupModel& GroupsViewModel::Group() const {
    return groupsSystem.Group;
}

int GroupsViewModel::SelfIndex() const {
    return metaModel.Index;
}

int GroupsViewModel::LeaderIndex() const {
    return groupsSystem.Group.LeaderIndex.Get();
}

Subject<std::string>& GroupsViewModel::Kicked() const {
    return groupsSystem.Kicked;
}

std::optional<std::string> GroupsViewModel::TakeUntoldEnd() const {
    return groupsSystem.TakeUntoldEnd();
}

bool GroupsViewModel::CanAddUser() const {
    // Outside a group the leader's index is not consulted. Inside one with leader 3, player 3 may
    // add until the limit is reached, and player 7 may not at all.
    if (!Group().IsInited.Get()) return true;
    return SelfIndex() == LeaderIndex() && !groupsSystem.IsGroupLimitReached();
}

Task<> GroupsViewModel::RemoveUser(int index) {
    // Both functions in requests must be set, as calling an empty std::function throws
    // std::bad_function_call.
    return requests.RemoveUser(index);
}

Task<> GroupsViewModel::StartGroup() {
    return requests.StartGroup();
}

void GroupUserView::Init() {
    clicks += addButton.Clicked.Subscribe([this] { AddClicked.Emit(Index); });
    clicks += removeButton.Clicked.Subscribe([this] { RemoveClicked.Emit(Index); });
}

void GroupUserView::Refresh(const GroupUser* member, int selfIndex, int leaderIndex) {
    const bool full = member != nullptr;
    if (full) {
        Index = member->IndexRounded();
        groupUserText.SetLiteral(member->NicknameRounded());
        ShowPresence(readyImage, onlineImage, offlineImage, member->OnlineRounded(), member->ReadyRounded());
    } else {
        groupUserText.SetKey("item_empty_group_slot");
        for (ui::Element* image : {&readyImage, &onlineImage, &offlineImage}) image->SetActive(false);
    }
    groupUserText.SetActive(full);
    addButton.SetActive(!full);
    // The full check is needed because an empty slot keeps the Index of its last member, which
    // could still match the player or the leader.
    removeButton.SetActive(full && (Index == selfIndex || selfIndex == leaderIndex));
    emptyImage.SetActive(!full);
    fullImage.SetActive(full);
    leaderImage.SetActive(full && Index == leaderIndex);
}

void GroupsView::Init(std::shared_ptr<GroupsViewModel> model) {
    viewModel = std::move(model);
    disposable += addButton.Clicked.Subscribe([] { UIStack::Instance().Open<UIGroupsWindow>(UIWindowId::MainWindow); });
    for (GroupUserView* slot : views) {
        disposable += slot->AddClicked.Subscribe([](int) {});
        disposable += slot->RemoveClicked.Subscribe([this](int index) { viewModel->RemoveUser(index); });
        slot->Init();
    }
    disposable += viewModel->Kicked().Subscribe([this](const std::string& reason) {
        // Takes the reason and drops it, since the notification below tells it; otherwise the next
        // Init could tell it again.
        viewModel->TakeUntoldEnd();
        UISystem::Instance().ShowNotification(Localize(reason), NoticeKind::Plain);
    });
    // Covers a group that ended while this panel was not subscribed.
    TellUntoldEnd();
    const GroupModel& group = viewModel->Group();
    disposable += group.IsInited.Subscribe([this] { Refresh(); });
    disposable += group.LeaderIndex.Subscribe([this] { Refresh(); });
    disposable += group.Users.CountChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void GroupsView::TellUntoldEnd() const {
    if (const auto reason = viewModel->TakeUntoldEnd()) {
        UISystem::Instance().ShowNotification(Localize(*reason), NoticeKind::Plain);
    }
}

void GroupsView::Deinit() {
    // Handlers go before the view model, which they dereference.
    for (GroupUserView* slot : views) slot->Deinit();
    disposable.Clear();
    viewModel.reset();
}

void GroupsView::Refresh() {
    RefreshSlots();
    RefreshAddButton();
}

void GroupsView::RefreshSlots() {
    const int selfIndex = viewModel->SelfIndex();
    const int leaderIndex = viewModel->LeaderIndex();
    for (GroupUserView* slot : views) {
        // Each slot is emptied and hidden first, so those beyond the member count show nothing of
        // the former group: with two members, slots 2 and 3 stay hidden.
        slot->Refresh(nullptr, selfIndex, leaderIndex);
        slot->Root().SetActive(false);
    }
    if (!viewModel->Group().IsInited.Get()) return;
    const auto& members = viewModel->Group().Users.Items();
    // Members past the last slot are not drawn. The slot uses the pointer only inside its Refresh,
    // so it need not outlive a change of the list.
    for (std::size_t i = 0; i < members.size() && i < views.size(); ++i) {
        views[i]->Root().SetActive(true);
        views[i]->Refresh(&members[i], selfIndex, leaderIndex);
    }
}

void GroupsView::RefreshAddButton() {
    addButton.SetActive(viewModel->CanAddUser());
}

}  // namespace Tavrin::Ostra::Client
