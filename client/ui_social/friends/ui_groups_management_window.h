// The friends from whom the player picks one to join the group.
#pragma once

#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_social/friends/friend_view.h"
#include "client/ui_social/friends/ui_social_window_model.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "engine/reactive/observable_list.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

struct GroupModel;

// The locator, the meta model and both systems are held as references, so they must outlive this
// model. It also inherits the busy wait of the social windows, which its Deinit cancels.
class UIGroupsManagementWindowModel final : public UISocialWindowModel {
public:
    explicit UIGroupsManagementWindowModel(IGameSystemLocator& locator);

    // Returned by reference: the caller sees the live list and must not keep the reference beyond
    // the list's life.
    const ObservableList<std::shared_ptr<FriendModel>>& Friends() const;
    const GroupModel& Group() const;
    Subject<>& Updated() const;

    bool IsAddable(const FriendModel& friendModel) const;
    Task<> AddFriendToGroup(std::shared_ptr<FriendModel> friendModel);

    IGameSystemLocator& GameSystemLocator;
    // The member hides the type of the same name inside this class, hence the qualified
    // Client::MetaModel.
    Client::MetaModel& MetaModel;

private:
    FriendsSystem& friendsSystem;
    GroupsSystem& groupsSystem;
};

// A friend's card with the control that adds the friend, faded while that cannot be done.
class UIFriendAdaptedView final : public ui::View {
public:
    void Init();
    void Deinit() { clicks.Clear(); }
    void Refresh(std::shared_ptr<FriendModel> model, bool isAddable, bool ready);

    Subject<std::shared_ptr<FriendModel>> AddClicked;

private:
    ui::Button& addButton = Find<ui::Button>("addButton");
    ui::Element& addGroup = Find("addGroup");
    FriendView& friendView = Attach<FriendView>("friendView");
    // Shared ownership keeps the shown friend alive while the card refers to it, even if the list
    // lets go of it.
    std::shared_ptr<FriendModel> friendModel;
    DisposableGroup clicks;
};

class UIGroupsManagementWindow final : public UIWindowAsync<UIGroupsManagementWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::GroupsManagementWindow;
    static constexpr std::string_view Layout = "windows/groups_management";

private:
    void OnWindowOpen(UIGroupsManagementWindowModel& model) override;
    void OnWindowClose() override { RemoveRows(); }
    void OnBack() override;

    void Refresh();
    void RemoveRows();
    Task<> Add(std::shared_ptr<FriendModel> friendModel);

    ui::ScrollView& friendAnchor = Find<ui::ScrollView>("friendAnchor");
    ui::Template friendViewTemplate = FindTemplate("friendViewTemplate");
    ui::Element& noFriendsText = Find("noFriendsText");
    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    // Plain pointers that own nothing: an entry must leave this vector no later than its row is
    // removed.
    std::vector<UIFriendAdaptedView*> views;
    // The rows' subscriptions have a group of their own, so they can be dropped without touching
    // those that last while the window is open.
    DisposableGroup rowEvents;
};

}  // namespace Tavrin::Ostra::Client
