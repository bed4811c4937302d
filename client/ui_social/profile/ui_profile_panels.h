// The tabs of the profile: the figure and its battle figures, the (still empty) statistics, the account and the past
// battles.
#pragma once

#include <string_view>
#include <vector>

#include "client/ui_social/profile/ui_profile_window.h"
#include "client/ui_social/profile/ui_user_info_view.h"
#include "engine/ui/widgets/toggle.h"

namespace Tavrin::Ostra::Client {

// Both names are only declared here. The panels hold these types by reference, which an incomplete
// type allows, while code that attaches or calls them needs their full headers.
class BattleButton;
class LobbyDollActionSenderView;

class UIProfileWindowGeneralGroup final : public UIProfileWindowGroupBase {
public:
    static constexpr std::string_view UserExperienceFormat = "user_experience";

    // Defined out of line because senderView is a reference with no initializer below, so the
    // constructor has to bind it.
    UIProfileWindowGeneralGroup();

    // UIProfileWindow::FunctionalGroup compares this value with the selected tab and takes the
    // first match, so no two panels may return the same category.
    UIProfileCategoryType CategoryType() const override { return UIProfileCategoryType::General; }
    // This hides the base Init, which is what stores windowModel. An override has to call the base
    // or set the pointer itself, or the panel keeps null or the model of an earlier opening.
    void Init(UIProfileWindowModel& model) override;
    void OnShow() override;
    void Deinit() override;

    // The battle figures as the panel writes them.
    static std::string KillDeathRatio(int kills, int deaths);
    static std::string WinLossRatio(int victories, int defeats);

private:
    void ShowExperience();
    void ShowRatios();

    ui::Button& changeNicknameButton = Find<ui::Button>("changeNicknameButton");
    ui::Text& userExperienceText = Find<ui::Text>("userExperienceText");
    UIUserInfoView& userInfoView = Attach<UIUserInfoView>("userInfoView");
    ui::Element& hintGroup = Find("hintGroup");
    ui::Button& hintButton = Find<ui::Button>("hintButton");
    // A second name for the same button, not another widget. It must stay declared below
    // changeNicknameButton, because members are initialized in declaration order and this one
    // reads that reference.
    ui::Button& actionButton = changeNicknameButton;
    ui::Text& userRatingText = Find<ui::Text>("userRatingText");
    ui::Text& userKDRatioText = Find<ui::Text>("userKDRatioText");
    ui::Text& userWLRatioText = Find<ui::Text>("userWLRatioText");
    ui::Text& userLeaguePointsText = Find<ui::Text>("userLeaguePointsText");
    LobbyDollActionSenderView& senderView;
    DisposableGroup disposable;
};

// No Init of its own, so the base version runs and just stores the model pointer. The allowance
// map in UIProfileWindowModel holds false for this category.
class UIProfileWindowStatisticsGroup final : public UIProfileWindowGroupBase {
public:
    UIProfileCategoryType CategoryType() const override { return UIProfileCategoryType::Statistics; }
    void OnShow() override;
};

class UIProfileWindowAccountGroup final : public UIProfileWindowGroupBase {
public:
    UIProfileCategoryType CategoryType() const override { return UIProfileCategoryType::Account; }
    void Init(UIProfileWindowModel& model) override;
    void OnShow() override;
    void Deinit() override;

private:
    void RefreshToggles();
    // A coroutine, so both arguments come by value: they are copied into its frame and stay valid
    // after a suspension.
    Task<> OnToggleChanged(AuthType authType, bool state);

    ui::Text& nicknameText = Find<ui::Text>("nicknameText");
    ui::Text& accountCreationTimeText = Find<ui::Text>("accountCreationTimeText");
    ui::Image& regionPicture = Find<ui::Image>("regionPicture");
    ui::Toggle& fbToggle = Find<ui::Toggle>("fbToggle");
    ui::Toggle& googleToggle = Find<ui::Toggle>("googleToggle");
    ui::Button& logoutButton = Find<ui::Button>("logoutButton");
    // Kept apart from disposable so that the toggle subscriptions can be dropped and taken again
    // without touching the others.
    DisposableGroup toggleHandlers;
    DisposableGroup disposable;
};

// One past battle.
class UIHistoryView final : public ui::View {
public:
    static constexpr std::string_view BattleNotFinishedCode = "battle_not_finished";
    static constexpr std::string_view BattleVictoryCode = "battle_victory";
    static constexpr std::string_view BattleDefeatCode = "battle_defeat";
    static constexpr std::string_view BattlePlaceCode = "battle_place";
    static constexpr std::string_view BattleDrawCode = "battle_draw";

    // The item is borrowed for the call: the view has no field to keep it in, so whatever is to be
    // shown must be written to the widgets before Init returns.
    void Init(const UIHistoryItemModel& item);
    void Deinit() {}

private:
    void ShowState(const UIHistoryItemModel& item);

    ui::Image& battleImage = Find<ui::Image>("battleImage");
    ui::Text& battleModeText = Find<ui::Text>("battleModeText");
    ui::Text& battleLocationText = Find<ui::Text>("battleLocationText");
    ui::Text& battleDateText = Find<ui::Text>("battleDateText");
    ui::Text& killsText = Find<ui::Text>("killsText");
    ui::Text& deathsText = Find<ui::Text>("deathsText");
    ui::Text& assistsText = Find<ui::Text>("assistsText");
    ui::Text& battleStateText = Find<ui::Text>("battleStateText");
    ui::Text& moneyRewardText = Find<ui::Text>("moneyRewardText");
    ui::Text& experienceRewardText = Find<ui::Text>("experienceRewardText");
};

class UIProfileWindowHistoryGroup final : public UIProfileWindowGroupBase {
public:
    // Out of line for the same reason as in the general panel: battleButton is a reference that
    // the constructor must bind.
    UIProfileWindowHistoryGroup();

    UIProfileCategoryType CategoryType() const override { return UIProfileCategoryType::History; }
    void Init(UIProfileWindowModel& model) override;
    void OnShow() override;
    void Deinit() override;

private:
    Task<> LoadHistory();
    // Nothing means the request failed, an empty list means there are no past battles.
    // GetHistoryModels keeps the two apart, so test the optional before the size.
    void ShowHistory(const std::optional<std::vector<UIHistoryItemModel>>& items);

    ui::Template historyViewTemplate = FindTemplate("historyView");
    ui::Element& historyViewAnchor = Find("historyViewAnchor");
    ui::Element& noHistoryGroup = Find("noHistoryGroup");
    ui::Text& noHistoryText = Find<ui::Text>("noHistoryText");
    BattleButton& battleButton;
    // Plain pointers that own nothing: clearing the vector does not destroy the views.
    std::vector<UIHistoryView*> historyViews;
    DisposableGroup loading;
    // OnShow runs at each selection of the tab, not once per opening, so work meant to happen once
    // needs a flag that outlasts the call.
    bool battleButtonInited = false;
};

}  // namespace Tavrin::Ostra::Client
