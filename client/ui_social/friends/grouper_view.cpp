/*
 * Shows one group member and lets the row ask for that member's removal. The row keeps the index
 * from its latest Refresh, compares it with the player's and the leader's, and sends it with
 * KickRequested; the removal itself is left to the listener.
 */
#include "client/ui_social/friends/grouper_view.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/ui_social/friends/friend_view.h"
#include "common/meta_records/push_records.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

void GrouperView::Refresh(const GroupUser& member) {
    nicknameText.SetLiteral(member.NicknameRounded());
    ratingText.SetText(
        Format(Localize(FriendView::RatingCode), SimpleUIUtils::GetParameterValueFormat(member.RatingRounded())));
    levelText.SetText(Format(Localize(FriendView::LevelCode), member.LevelRounded() + 1));
    ShowPresence(readyImage, onlineImage, offlineImage, member.OnlineRounded(), member.ReadyRounded());
}

void UIGrouperView::Init() {
    clicks += kickButton.Clicked.Subscribe([this] { KickRequested.Emit(index); });
    grouperView.Init();
}

void UIGrouperView::Deinit() {
    clicks.Clear();
    grouperView.Deinit();
}

void UIGrouperView::Refresh(const GroupUser& member, int selfIndex, int leaderIndex) {
    index = member.IndexRounded();
    selfImage.SetActive(index == selfIndex);
    leaderImage.SetActive(index == leaderIndex);
    // Players may remove themselves, and the leader anyone: with leader 3, player 7 sees the
    // button on row 7 only, while player 3 sees it on every row.
    kickButton.SetActive(index == selfIndex || selfIndex == leaderIndex);
    grouperView.Refresh(member);
}

}  // namespace Tavrin::Ostra::Client
