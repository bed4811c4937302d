/*
 * Builds rows from player models and keeps them ranked. Each row subscribes to its own player's
 * figures and updates its texts, while the table sorts a list of plain row pointers and then moves
 * the elements to match. A friend request goes from a row's button through a confirm dialog to the
 * row's subject, and the table passes it on to the event bus.
 */
#include "client/battle_hud/windows/ui_battle_statistics_table.h"

#include <algorithm>

#include "client/battle_model/gateway/battle_proxy_system_data.h"
#include "client/battle_model/model/player_model_base.h"
#include "client/core/events/events_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/ui_shared/dialogs/ui_confirm_window.h"
#include "engine/data/text.h"
#include "engine/ui/interface.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr int NoIndex = -1;
constexpr float InactiveAlpha = 0.5F;

}  // namespace

void UIBattleStatisticsRowView::Init(std::shared_ptr<PlayerModelBase> player, Color color, bool isAddable) {
    PlayerModel = std::move(player);
    // A player whose index is -1 gets no button, even if the caller calls him addable.
    addFriendButton.SetActive(isAddable && PlayerModel->Index != NoIndex);
    whileAlive += addFriendButton.Clicked.Subscribe([this] { AskToAddFriend(); });
    playerNicknameText.SetLiteral(PlayerModel->UserNickname);

    const auto bind = [this](const ObservableValue<int>& figure, ui::Text& label) {
        whileAlive += figure.Subscribe([&label](int value) { label.SetText(SimpleUIUtils::SeparateThousands(value)); });
    };
    bind(PlayerModel->StatisticsModel.Kills, playerKillsText);
    bind(PlayerModel->StatisticsModel.Deaths, playerDeathsText);
    bind(PlayerModel->StatisticsModel.Points, playerPointsText);
    // An inactive player keeps his row and place; only his texts fade to half alpha.
    whileAlive += PlayerModel->Active.Subscribe([this, color](bool active) {
        for (ui::Text* label : {&playerPointsText, &playerNicknameText, &playerKillsText, &playerDeathsText}) {
            label->SetColor(active ? color : color.WithAlpha(InactiveAlpha));
        }
    });
    if (PlayerModel->IsSelf) Root().SetStyle("own-row");
}

Task<> UIBattleStatisticsRowView::AskToAddFriend() {
    // Only the nickname is escaped, so tags in it show as plain text while the localized question
    // keeps its own markup.
    const std::string question = Format(Localize("item_friend_confirm"), ui::EscapeTags(PlayerModel->UserNickname));
    const auto dialog = UIStack::Instance().Open<UIConfirmWindow>(question);
    // A refusal emits nothing and leaves the button in place, so the player can ask again.
    if (co_await dialog->Awaiter()) AddFriendRequested.Emit(PlayerModel->Index);
}

void UIBattleStatisticsTable::SetSide(bool own) {
    const Color color = ui::ThemeColor(own ? "ally" : "enemy");
    // Six tenths of the way from the side's colour to the default one; stripe and title keep the
    // full colour. Rows added earlier are not recoloured.
    nicknameColor = Lerp(color, Color(), 0.6F);
    Find("stripe").SetColor(color);
    auto& title = Find<ui::Text>("side");
    title.SetKey(own ? "ui_battle_team_self" : "ui_battle_team_enemy");
    title.SetColor(color);
}

void UIBattleStatisticsTable::AddPlayer(const std::shared_ptr<PlayerModelBase>& playerModel, bool isAddable) {
    auto& row = FindTemplate("row").Create<UIBattleStatisticsRowView>(rowAnchor);
    disposable += row.AddFriendRequested.Subscribe([&row](int index) {
        row.HidAddButton();
        EventsSystem::Instance().Publish(AddFriendRequestedEventArgs{index});
    });
    row.Init(playerModel, nicknameColor, isAddable);
    rowViews.push_back(&row);
    // This subscription belongs to the table, not the row, and lasts until Deinit.
    if (order == Order::Live)
        disposable += playerModel->StatisticsModel.Points.Stream().Subscribe([this] { UpdateSorting(); });
    UpdateSorting();
}

void UIBattleStatisticsTable::RemovePlayer(const PlayerModelBase& playerModel) {
    const auto row =
        std::ranges::find(rowViews, playerModel.PlayerId, [](const auto* each) { return each->PlayerModel->PlayerId; });
    // A player without a row is reported as an error, not passed over.
    if (row == rowViews.end()) {
        Fail(
            Format("{0}: Unable to destroy rowView for player {1}.", "UIBattleStatisticsWindow", playerModel.PlayerId));
    }
    (*row)->Root().Remove();
    // The pointer has to go before sorting, which reads every row in the list.
    rowViews.erase(row);
    UpdateSorting();
}

void UIBattleStatisticsTable::Deinit() {
    // Subscriptions end first, because their handlers refer to the rows that are then removed.
    disposable.Clear();
    rowViews.clear();
    rowAnchor.RemoveChildren();
}

void UIBattleStatisticsTable::UpdateSorting() {
    // Points are negated to put the highest first, and equal points fall back to the lower id,
    // which keeps ties from swapping. Players 7 and 3 with 300 points and 5 with 450 come out as
    // 5, 3, 7. The wider type lets even the smallest int be negated without overflow.
    std::ranges::sort(rowViews, {}, [](const UIBattleStatisticsRowView* row) {
        return std::pair(-static_cast<std::int64_t>(row->PlayerModel->StatisticsModel.Points.Get()),
                         row->PlayerModel->PlayerId);
    });
    // Sibling indices start at 0 and shown places at 1, hence the increment between the two calls.
    for (int place = 0; UIBattleStatisticsRowView * row : rowViews) {
        row->Root().SetSiblingIndex(place);
        row->SetPlace(++place);
    }
}

}  // namespace Tavrin::Ostra::Client
