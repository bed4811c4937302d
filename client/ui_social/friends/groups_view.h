// The lobby's group panel: a slot for each member, and the way to the group window.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "client/core/state_machine/game_system.h"
#include "engine/ui/view.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

struct GroupModel;
struct GroupUser;

// What the panel asks of the lobby that shows it.
struct GroupRequests {
    std::function<Task<>(int index)> RemoveUser;
    std::function<Task<>()> StartGroup;
};

class GroupsViewModel {
public:
    GroupsViewModel(IGameSystemLocator& locator, GroupRequests requests);

    const GroupModel& Group() const;
    int SelfIndex() const;
    int LeaderIndex() const;
    // Carries the text key that says why the player is no longer in the group.
    Subject<std::string>& Kicked() const;
    // That reason while nobody has told it yet; telling it is the caller's.
    std::optional<std::string> TakeUntoldEnd() const;

    // Outside a group anyone may start one; in a group only its leader adds, while there is room.
    bool CanAddUser() const;
    Task<> RemoveUser(int index);
    Task<> StartGroup();

    IGameSystemLocator& GameSystemLocator;

private:
    MetaModel& metaModel;
    GroupsSystem& groupsSystem;
    FriendsSystem& friendsSystem;
    GroupRequests requests;
};

// One member's slot, or an empty one.
class GroupUserView final : public ui::View {
public:
    void Init();
    void Deinit() { clicks.Clear(); }
    // Null empties the slot.
    void Refresh(const GroupUser* member, int selfIndex, int leaderIndex);

    int Index = 0;
    Subject<int> AddClicked;
    Subject<int> RemoveClicked;

private:
    ui::Button& addButton = Find<ui::Button>("addButton");
    ui::Button& removeButton = Find<ui::Button>("removeButton");
    ui::Text& groupUserText = Find<ui::Text>("groupUserText");
    ui::Element& emptyImage = Find("emptyImage");
    ui::Element& fullImage = Find("fullImage");
    ui::Element& leaderImage = Find("leaderImage");
    ui::Element& readyImage = Find("readyImage");
    ui::Element& onlineImage = Find("onlineImage");
    ui::Element& offlineImage = Find("offlineImage");
    DisposableGroup clicks;
};

class GroupsView final : public ui::View {
public:
    static constexpr int SlotCount = 4;

    void Init(std::shared_ptr<GroupsViewModel> model);
    void Deinit();
    void Refresh();
    void TellUntoldEnd() const;

private:
    void RefreshSlots();
    void RefreshAddButton();

    ui::Button& addButton = Find<ui::Button>("addButton");
    std::array<GroupUserView*, SlotCount> views{&Attach<GroupUserView>("slot0"), &Attach<GroupUserView>("slot1"),
                                                &Attach<GroupUserView>("slot2"), &Attach<GroupUserView>("slot3")};
    std::shared_ptr<GroupsViewModel> viewModel;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
