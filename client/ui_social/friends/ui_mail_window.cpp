/*
 * Lists the incoming friend requests and sends the player's answer to each. A row reports a press
 * by emitting itself, the window reads the two indexes from it, and the model sends the command
 * through Tell. The answer does not remove the row: the window rebuilds all rows when the count of
 * requests changes. A second, simpler row view serves both incoming and outgoing requests and is
 * not used by this window.
 */
#include "client/ui_social/friends/ui_mail_window.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/friends_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIMailWindow);

UIMailWindowModel::UIMailWindowModel(IGameSystemLocator& locator)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      friendsSystem(locator.GetSystem<FriendsSystem>()) {}

const ObservableList<FriendRequestModel>& UIMailWindowModel::Requests() const {
    return MetaModel.Friends.IncomingFriendsRequests;
}

int UIMailWindowModel::SelfIndex() const {
    return MetaModel.Index;
}

Task<> UIMailWindowModel::ApproveFriendRequest(int senderIndex, int approverIndex) {
    // Both indexes are copied into the lambda, so the command stays valid if the row they came
    // from is removed.
    return Tell([=, this] { friendsSystem.ApproveFriendRequest(senderIndex, approverIndex); });
}

Task<> UIMailWindowModel::RejectFriendRequest(int senderIndex, int approverIndex) {
    return Tell([=, this] { friendsSystem.RejectFriendRequest(senderIndex, approverIndex); });
}

// Every call adds subscriptions, so a second Init without Deinit between them would report each
// press twice.
void UIMailFriendRequestView::Init() {
    clicks += Find<ui::Button>("approveButton").Clicked.Subscribe([this] { Approved.Emit(this); });
    clicks += Find<ui::Button>("rejectButton").Clicked.Subscribe([this] { Rejected.Emit(this); });
}

void UIMailFriendRequestView::Refresh(int senderIndex, int approverIndex, std::int64_t time,
                                      std::string_view nickname) {
    SenderIndex = senderIndex;
    ApproverIndex = approverIndex;
    // The nickname is another player's text, so its tags are escaped before it enters the message
    // and cannot act as markup.
    requestMessageText.SetText(Format(Localize(RequestMessageCode), ui::EscapeTags(nickname)));
    requestTimeText.SetText(SimpleUIUtils::FormatDate(time, false));
}

void FriendRequestView::Init() {
    clicks += Find<ui::Button>("approveButton").Clicked.Subscribe([this] { Approved.Emit(this); });
    clicks += Find<ui::Button>("rejectButton").Clicked.Subscribe([this] { Rejected.Emit(this); });
}

void FriendRequestView::Refresh(int senderIndex, int approverIndex, bool isIncoming) {
    SenderIndex = senderIndex;
    ApproverIndex = approverIndex;
    // Shows whichever side is the other player. With own number 40, an incoming request from 12
    // has sender 12 and an outgoing one to 12 has approver 12; both show "12".
    userText.SetText(std::to_string(isIncoming ? senderIndex : approverIndex));
    // Only approval depends on the direction; the reject button is left as it is for both.
    approveButton.SetActive(isIncoming);
}

void UIMailWindow::OnWindowOpen(UIMailWindowModel& model) {
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    whileOpen += model.Requests().CountChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void UIMailWindow::OnBack() {
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
}

// Starts from an empty list each time, so that views matches the requests exactly and noMailText
// can be decided from it.
void UIMailWindow::Refresh() {
    RemoveRows();
    UIMailWindowModel& model = Model();
    for (const FriendRequestModel& request : model.Requests().Items()) {
        auto& row = viewTemplate.Create<UIMailFriendRequestView>(viewAnchor.Content());
        // The handler captures the model, not the request: the loop's reference may be stale by
        // the time of a press, while the row carries its own copy of the indexes.
        rowEvents += row.Approved.Subscribe([&model](UIMailFriendRequestView* view) {
            model.ApproveFriendRequest(view->SenderIndex, view->ApproverIndex);
        });
        rowEvents += row.Rejected.Subscribe([&model](UIMailFriendRequestView* view) {
            model.RejectFriendRequest(view->SenderIndex, view->ApproverIndex);
        });
        row.Init();
        // The request's index is the sender, and the player, who has to answer, is the approver.
        row.Refresh(request.Index, model.SelfIndex(), request.Time, request.Nickname);
        views.push_back(&row);
    }
    noMailText.SetActive(views.empty());
}

void UIMailWindow::RemoveRows() {
    // Handlers go first, so a row that is being taken down can no longer send an answer.
    rowEvents.Clear();
    for (UIMailFriendRequestView* row : std::exchange(views, {})) {
        row->Deinit();
        row->Root().Remove();
    }
}

}  // namespace Tavrin::Ostra::Client
