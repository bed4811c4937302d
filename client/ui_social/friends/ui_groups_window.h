// The player's group: its members, kicking or leaving, adding friends, and the leader's start of the group's battle.
#pragma once

#include <optional>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_social/friends/grouper_view.h"
#include "client/ui_social/friends/ui_social_window_model.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

struct GroupModel;

class UIGroupsWindowModel final : public UISocialWindowModel {
public:
    static constexpr const char* GroupErrorHeaderCode = "item_group_error_header";
    static constexpr const char* GroupErrorBodyCode = "item_group_error_body";
    static constexpr const char* GroupKickedHeaderCode = "item_group_kick_header";
    static constexpr const char* GroupKickedBodyCode = "item_group_kick_body";

    // Back leads to the window that opened this one.
    UIGroupsWindowModel(IGameSystemLocator& locator, UIWindowId executorWindowId);

    const GroupModel& Group() const;
    int SelfIndex() const;
    bool IsGroupLimitReached() const;
    // Carries the text key that says why the player is no longer in the group.
    Subject<std::string>& Kicked() const;
    // That reason while nobody has told it yet; telling it is the caller's.
    std::optional<std::string> TakeUntoldEnd() const;

    bool CanStartGroup() const;
    bool CanRemoveUser(int approverIndex) const;
    Task<> RemoveUser(int approverIndex);
    Task<> StartGroup();

    IGameSystemLocator& GameSystemLocator;
    const UIWindowId ExecutorWindowId;
    Client::MetaModel& MetaModel;

private:
    GroupsSystem& groupsSystem;
};

class UIGroupsWindow final : public UIWindowAsync<UIGroupsWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::GroupsWindow;
    static constexpr std::string_view Layout = "windows/groups";

private:
    void OnWindowOpen(UIGroupsWindowModel& model) override;
    void OnWindowClose() override { RemoveRows(); }
    void OnBack() override;

    void Refresh();
    void CreateRows();
    void RemoveRows();
    void RefreshAddButton();
    void RefreshStartButton();
    void OnKicked(const std::string& reason);

    ui::ScrollView& viewAnchor = Find<ui::ScrollView>("viewAnchor");
    ui::Template viewTemplate = FindTemplate("viewTemplate");
    ui::Element& addButton = Find("addButton");
    ui::Element& startButton = Find("startButton");
    ui::Element& noGroupText = Find("noGroupText");
    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    std::vector<UIGrouperView*> views;
    DisposableGroup rowEvents;
};

}  // namespace Tavrin::Ostra::Client
