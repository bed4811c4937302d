// The player's friends, with their presence, and the ways to the group window and to a new friend request.
#pragma once

#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_social/friends/friend_view.h"
#include "client/ui_social/friends/ui_social_window_model.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "engine/reactive/observable_list.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

struct FriendRequestModel;
struct GroupModel;

// Reads friends and requests from the meta model and the group from the groups system, and keeps
// no copies, so the window sees the current state on each call.
class UIFriendsWindowModel final : public UISocialWindowModel {
public:
    static constexpr const char* FriendErrorHeaderCode = "item_friend_error_header";
    static constexpr const char* FriendErrorBodyCode = "item_friend_error_body";
    static constexpr const char* FriendErrorParsingCode = "item_friend_error_parsing";
    static constexpr const char* FriendOutgoingNotificationCode = "item_friend_request_notification";
    static constexpr const char* FriendIncomingNotificationCode = "item_friend_request_notification_incoming";

    explicit UIFriendsWindowModel(IGameSystemLocator& locator);

    const ObservableList<std::shared_ptr<FriendModel>>& Friends() const;
    // Requests that the player has sent and nobody has answered yet.
    const ObservableList<FriendRequestModel>& OutgoingRequests() const;
    const GroupModel& Group() const;
    // Counted anew on each call by walking the list.
    int FriendsOnline() const;
    // A friend's nickname, rating, level, presence or league has changed.
    Subject<>& Updated() const;

    // False with the text key that says why.
    bool CanRemoveFriend(int index, std::string& errorCode) const;
    // Does not check by itself whether the removal is allowed; ask CanRemoveFriend first.
    Task<> RemoveFriend(int index);

    // Public like MetaModel, as the window hands both to its header widget.
    IGameSystemLocator& GameSystemLocator;
    Client::MetaModel& MetaModel;

private:
    FriendsSystem& friendsSystem;
    GroupsSystem& groupsSystem;
};

// Rows last from one Refresh to the next Clean; closing cleans too, so none outlives the opening
// that made it.
class UIFriendsWindow final : public UIWindowAsync<UIFriendsWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::FriendsWindow;
    static constexpr std::string_view Layout = "windows/friends";
    static constexpr const char* FriendsOnlineCode = "item_friends_online";

private:
    void OnWindowOpen(UIFriendsWindowModel& model) override;
    void OnWindowClose() override { Clean(); }
    void OnBack() override;

    void Refresh();
    // Drops the friend rows, the request rows and the row subscriptions together.
    void Clean();
    void OnRemoveRequested(int index);

    // Parent of both kinds of row, friends first and requests after them.
    ui::ScrollView& friendAnchor = Find<ui::ScrollView>("friendAnchor");
    ui::Template friendViewTemplate = FindTemplate("friendViewTemplate");
    ui::Text& friendsOnlineText = Find<ui::Text>("friendsOnlineText");
    ui::Text& friendsCounterText = Find<ui::Text>("friendsCounterText");
    ui::Element& noFriendsText = Find("noFriendsText");
    ui::Element& groupButton = Find("groupButton");
    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    // Pointers to the rows in friendAnchor, in the order of the friends list; a removed row must
    // leave this vector, or Clean would touch it again.
    std::vector<UIFriendView*> friendViews;
    ui::Template requestViewTemplate = FindTemplate("requestViewTemplate");
    std::vector<ui::Element*> requestViews;
    // Apart from whileOpen, because rows are replaced again and again while the window stays open.
    DisposableGroup rowEvents;
};

}  // namespace Tavrin::Ostra::Client
