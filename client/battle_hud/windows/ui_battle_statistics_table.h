// A table of players with their points, kills and deaths, best first, from which friend requests can be sent.
#pragma once

#include <memory>
#include <vector>

#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class PlayerModelBase;

class UIBattleStatisticsRowView final : public ui::View {
public:
    void Init(std::shared_ptr<PlayerModelBase> player, Color color, bool isAddable);
    void SetPlace(int place) { playerPlaceText.SetText(std::to_string(place)); }
    void HidAddButton() { addFriendButton.SetActive(false); }

    std::shared_ptr<PlayerModelBase> PlayerModel;
    // The player's index, once the request is confirmed.
    Subject<int> AddFriendRequested;

private:
    Task<> AskToAddFriend();

    ui::Button& addFriendButton = Find<ui::Button>("addFriendButton");
    ui::Text& playerPlaceText = Find<ui::Text>("place");
    ui::Text& playerNicknameText = Find<ui::Text>("nickname");
    ui::Text& playerPointsText = Find<ui::Text>("points");
    ui::Text& playerKillsText = Find<ui::Text>("kills");
    ui::Text& playerDeathsText = Find<ui::Text>("deaths");
};

class UIBattleStatisticsTable final : public ui::View {
public:
    enum class Order { Live, Final };

    // A final table keeps the order that it had when its last row was added.
    explicit UIBattleStatisticsTable(Order kind) : order(kind) {}

    // Also names and colours the table as the player's side or the other.
    void SetSide(bool own);
    void AddPlayer(const std::shared_ptr<PlayerModelBase>& playerModel, bool isAddable);
    void RemovePlayer(const PlayerModelBase& playerModel);
    void Deinit();

private:
    void UpdateSorting();

    ui::Element& rowAnchor = Find("rows");
    Order order;
    Color nicknameColor;
    std::vector<UIBattleStatisticsRowView*> rowViews;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
