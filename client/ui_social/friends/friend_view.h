// The friend card that the friends and group windows share, the friends window's row around it, and the small chip
// with a friend's number.
#pragma once

#include "common/prelude.h"
#include "engine/ui/view.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

struct FriendModel;

// Presence of a player in a group or a friends list: ready, online or offline, one picture each.
void ShowPresence(ui::Element& readyImage, ui::Element& onlineImage, ui::Element& offlineImage, bool online,
                  bool ready);

class FriendView final : public ui::View {
public:
    static constexpr const char* RatingCode = "item_friend_rating";
    static constexpr const char* LevelCode = "item_friend_level";

    void Init() {}
    void Deinit() {}
    // `ready` says whether the friend is ready in the player's group.
    void Refresh(const FriendModel& friendModel, bool ready);

private:
    ui::Text& nicknameText = Find<ui::Text>("nicknameText");
    ui::Text& ratingText = Find<ui::Text>("ratingText");
    ui::Text& levelText = Find<ui::Text>("levelText");
    ui::Text& pointsText = Find<ui::Text>("pointsText");
    ui::Element& readyImage = Find("readyImage");
    ui::Element& onlineImage = Find("onlineImage");
    ui::Element& offlineImage = Find("offlineImage");
};

// A row of the friends window: the card and the button that ends the friendship.
class UIFriendView final : public ui::View {
public:
    void Init();
    void Deinit() { clicks.Clear(); }
    void Refresh(const FriendModel& friendModel, bool ready);

    // The friend's user index.
    Subject<int> RemoveRequested;

private:
    ui::Button& removeButton = Find<ui::Button>("removeButton");
    FriendView& friendView = Attach<FriendView>("friendView");
    int index = 0;
    DisposableGroup clicks;
};

// A friend's number on a button, greyed while the friend cannot be chosen.
class FriendUserView final : public ui::View {
public:
    void Init();
    void Deinit() { clicks.Clear(); }
    void Refresh(std::shared_ptr<FriendModel> model, bool isActive);

    std::shared_ptr<FriendModel> Friend() const { return friendModel; }
    Subject<FriendUserView*> Clicked;

private:
    ui::Button& friendButton = Find<ui::Button>("friendButton");
    ui::Text& friendText = Find<ui::Text>("friendText");
    ui::Element& inGroupImage = Find("inGroupImage");
    std::shared_ptr<FriendModel> friendModel;
    DisposableGroup clicks;
};

}  // namespace Tavrin::Ostra::Client
