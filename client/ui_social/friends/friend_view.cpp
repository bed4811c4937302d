/*
 * Fills the friend card, the friends window's row and the numbered chip from a friend's model. The
 * row and the chip turn button clicks into signals for their owners and change no friend data
 * themselves.
 */
#include "client/ui_social/friends/friend_view.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/meta_client/model/profile_models.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

void ShowPresence(ui::Element& readyImage, ui::Element& onlineImage, ui::Element& offlineImage, bool online,
                  bool ready) {
    // Exactly one picture shows for each input; ready counts only while online, so a friend who is
    // offline and ready gets the offline one.
    readyImage.SetActive(online && ready);
    onlineImage.SetActive(online && !ready);
    offlineImage.SetActive(!online);
}

void FriendView::Refresh(const FriendModel& friendModel, bool ready) {
    nicknameText.SetLiteral(friendModel.Nickname.Get());
    ratingText.SetText(Format(Localize(RatingCode), SimpleUIUtils::GetParameterValueFormat(friendModel.Rating.Get())));
    // The stored level starts at zero: 0 is shown as 1.
    levelText.SetText(Format(Localize(LevelCode), friendModel.Level.Get() + 1));
    pointsText.SetText(Format("{0}{1}", "<sprite name=lp>", friendModel.League.points));
    ShowPresence(readyImage, onlineImage, offlineImage, friendModel.Online.Get(), ready);
}

void UIFriendView::Init() {
    // The index is read at the click, so the signal carries the friend of the latest Refresh.
    clicks += removeButton.Clicked.Subscribe([this] { RemoveRequested.Emit(index); });
}

void UIFriendView::Refresh(const FriendModel& friendModel, bool ready) {
    index = friendModel.Index;
    friendView.Refresh(friendModel, ready);
}

void FriendUserView::Init() {
    clicks += friendButton.Clicked.Subscribe([this] { Clicked.Emit(this); });
}

void FriendUserView::Refresh(std::shared_ptr<FriendModel> model, bool isActive) {
    friendModel = std::move(model);
    friendButton.SetInteractable(isActive);
    friendText.SetText(std::to_string(friendModel->Index));
    inGroupImage.SetActive(!isActive);
}

}  // namespace Tavrin::Ostra::Client
