// The friend requests that other players have sent, each to approve or reject.
#pragma once

#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_social/friends/ui_social_window_model.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "engine/reactive/observable_list.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

struct FriendRequestModel;

// Gives the window the incoming requests and the two possible answers. Both answers go through the
// inherited Tell, so the model is busy during the send and the delay after it.
class UIMailWindowModel final : public UISocialWindowModel {
public:
    explicit UIMailWindowModel(IGameSystemLocator& locator);

    const ObservableList<FriendRequestModel>& Requests() const;
    int SelfIndex() const;

    // The sender is the player who asked; the approver is the one who answers, here the player's
    // own index. Swapping them would still compile, since both are plain ints.
    Task<> ApproveFriendRequest(int senderIndex, int approverIndex);
    Task<> RejectFriendRequest(int senderIndex, int approverIndex);

    IGameSystemLocator& GameSystemLocator;
    Client::MetaModel& MetaModel;

private:
    FriendsSystem& friendsSystem;
};

// One request: who asks, and when.
class UIMailFriendRequestView final : public ui::View {
public:
    static constexpr const char* RequestMessageCode = "item_friend_request_message";

    void Init();
    void Deinit() { clicks.Clear(); }
    void Refresh(int senderIndex, int approverIndex, std::int64_t time, std::string_view nickname);

    // Both indexes are 0 until Refresh sets them, so a row must be refreshed before a press on it
    // can mean anything.
    int SenderIndex = 0;
    int ApproverIndex = 0;
    // Carries the row itself, so that one handler can read its indexes; the pointer is good only
    // while the row exists.
    Subject<UIMailFriendRequestView*> Approved;
    Subject<UIMailFriendRequestView*> Rejected;

private:
    ui::Text& requestMessageText = Find<ui::Text>("requestMessageText");
    ui::Text& requestTimeText = Find<ui::Text>("requestTimeText");
    DisposableGroup clicks;
};

// A request as the other player's number, incoming or outgoing; only an incoming one can be approved.
class FriendRequestView final : public ui::View {
public:
    void Init();
    void Deinit() { clicks.Clear(); }
    void Refresh(int senderIndex, int approverIndex, bool isIncoming);

    // Set by Refresh in the order of the request, not by who is the local player: for an outgoing
    // request the sender is the player.
    int SenderIndex = 0;
    int ApproverIndex = 0;
    Subject<FriendRequestView*> Approved;
    Subject<FriendRequestView*> Rejected;

private:
    ui::Text& userText = Find<ui::Text>("userText");
    // Held as a plain element because Refresh only shows or hides it; Init finds the same element
    // as a button for its press.
    ui::Element& approveButton = Find("approveButton");
    DisposableGroup clicks;
};

class UIMailWindow final : public UIWindowAsync<UIMailWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::MailWindow;
    static constexpr std::string_view Layout = "windows/mail";

private:
    void OnWindowOpen(UIMailWindowModel& model) override;
    void OnWindowClose() override { RemoveRows(); }
    void OnBack() override;

    void Refresh();
    void RemoveRows();

    ui::ScrollView& viewAnchor = Find<ui::ScrollView>("viewAnchor");
    ui::Template viewTemplate = FindTemplate("viewTemplate");
    ui::Element& noMailText = Find("noMailText");
    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    // Does not own the rows; RemoveRows empties it when it removes their elements.
    std::vector<UIMailFriendRequestView*> views;
    DisposableGroup rowEvents;
};

}  // namespace Tavrin::Ostra::Client
