// The player's own marathon of daily gifts: every day of it, and the chosen day's action. While today's gift waits,
// the window keeps the player until it is taken, unless taking it fails.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "common/content/progression_content.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

// Declares a model that tells how each day stands and takes gifts, with the widgets that show it.
// The list of days and the action button listen to the same two signals, a new choice and a change
// of the taken days, and read the model again on each. The results of a take go to the window
// instead, through RewardTaken and TakeFailed. The widgets' model pointers are null until Init, so
// Init must come before anything that draws.
class UIIndividualMarathonWindowModel;

// Not the order of the contract's day states.
enum class IndividualMarathonModelState { PastNotTaken, PastTaken, CurrentNotTaken, CurrentTaken, FutureNotTaken };

struct UIIndividualMarathonItemModel {
    // Points into the content and does not own it. Index() reads through it unchecked, so a
    // default-made item must be filled before it is asked.
    const IndividualMarathonContentDataDocument* contentPart = nullptr;

    int Index() const { return contentPart->index; }
    // Two items are equal when they point at the same document, so a copy of the document with the
    // same index would not match.
    bool operator==(const UIIndividualMarathonItemModel& other) const { return contentPart == other.contentPart; }
};

class UIIndividualMarathonWindowModel final : public UIWindowModelAsync {
public:
    explicit UIIndividualMarathonWindowModel(IGameSystemLocator& locator);

    IGameSystemLocator& GameSystemLocator;
    Subject<> SelectedModelChanged;
    Subject<UserReward> RewardTaken;
    // Once a take has failed, the window may be left although today's gift waits.
    // With the server's reply.
    Subject<MetaUniversalResponse> TakeFailed;
    // Raised when the taken days change.
    Subject<>& MarathonStateChanged() const;
    // A method with its type's name, which is why the type is written with Client:: here and in
    // the field below.
    Client::MetaModel& MetaModel() const { return metaModel; }

    // Not const because the first call fills the cache; HasCurrentReward and GetCurrentModel are
    // not const for the same reason.
    const std::vector<UIIndividualMarathonItemModel>& GetModels();
    IndividualMarathonModelState GetModelState(const UIIndividualMarathonItemModel& day) const;
    bool IsCurrent(const UIIndividualMarathonItemModel& day) const;
    bool IsTaken(const UIIndividualMarathonItemModel& day) const;
    bool HasCurrentReward();
    std::optional<UIIndividualMarathonItemModel> GetCurrentModel();
    // Also writes: with no choice made, it stores the day it falls back to, so later calls give
    // that day until SetSelectedModel is called.
    std::optional<UIIndividualMarathonItemModel> GetSelectedModel();
    void SetSelectedModel(std::optional<UIIndividualMarathonItemModel> day);
    bool IsAdvertAvailable() const;

    // The task returns no result. Success or failure is told through RewardTaken or TakeFailed,
    // raised before the task ends, so subscribe before starting one.
    Task<> TakeReward(UIIndividualMarathonItemModel day);
    Task<> TakeRewardByAdvert(UIIndividualMarathonItemModel day);

private:
    void Report(const MetaUniversalResponse& response);

    std::optional<UIIndividualMarathonItemModel> selectedModel;
    // An empty optional means not built yet, which differs from a built list without days.
    std::optional<std::vector<UIIndividualMarathonItemModel>> modelsCache;
    IndividualMarathonSystem& individualMarathonSystem;
    Client::MetaModel& metaModel;
    AdvertSystem& advertSystem;
};

class UIIndividualMarathonItemView final : public UIWidget<> {
public:
    // Called again on the same view after each change of the taken days, with a Deinit in between.
    void Init(UIIndividualMarathonWindowModel& model, UIIndividualMarathonItemModel day);
    void RenderState(IndividualMarathonModelState state);
    void SelectVisually() { selectionFrame.SetActive(true); }
    void DeselectVisually() { selectionFrame.SetActive(false); }
    const std::optional<UIIndividualMarathonItemModel>& Model() const { return model; }
    ui::Button& SelectButton() const { return selectButton; }

    // Sends the view itself, from which the list reads the day through Model().
    Subject<UIIndividualMarathonItemView*> Selected;

private:
    ui::Text& dayText = Find<ui::Text>("dayText");
    ui::Text& commentText = Find<ui::Text>("commentText");
    ui::Element& backgroundNormal = Find("backgroundNormal");
    ui::Element& backgroundLocked = Find("backgroundLocked");
    ui::Image& bonusImage = Find<ui::Image>("bonusImage");
    ui::Element& selectionFrame = Find("selectionFrame");
    ui::Element& takenIcon = Find("takenIcon");
    ui::Element& watchIcon = Find("watchIcon");
    ui::Element& currentImage = Find("currentImage");
    ui::Element& backgroundCanvasGroup = Find("background");
    ui::Button& selectButton = Find<ui::Button>("selectButton");
    UIIndividualMarathonWindowModel* windowModel = nullptr;
    std::optional<UIIndividualMarathonItemModel> model;
};

// One view for each day of the content, however many it has.
class UIIndividualMarathonItemsView final : public UIWidget<> {
public:
    void Init(UIIndividualMarathonWindowModel& model);
    // Also removes the day views from the layout, so references got from Views() must not be used
    // for them afterwards.
    void Deinit();
    void SelectCurrentView();
    const std::vector<UIIndividualMarathonItemView*>& Views() const { return itemViews; }

private:
    void InitViews();
    void DeinitViews();

    ui::Template dayTemplate = FindTemplate("day");
    ui::Element& dayAnchor = Find("dayAnchor");
    std::vector<UIIndividualMarathonItemView*> itemViews;
    // Holds the clicks of the day views alone, as these are renewed more often than the list's own
    // subscriptions.
    DisposableGroup viewSubscriptions;
    UIIndividualMarathonWindowModel* windowModel = nullptr;
};

class UIIndividualMarathonButtonView final : public UIWidget<> {
public:
    void Init(UIIndividualMarathonWindowModel& model);
    // Cancels a running OnAction before the rest is taken down, so it does not go on to change the
    // choice for a closed view.
    void Deinit();

private:
    void UpdateCurrentView();
    void RenderState(IndividualMarathonModelState state);
    Task<> OnAction();

    ui::Text& commentText = Find<ui::Text>("commentText");
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    UIIndividualMarathonWindowModel* windowModel = nullptr;
};

class UIIndividualMarathonWindow final : public UIWindowAsync<UIIndividualMarathonWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::IndividualMarathonWindow;
    static constexpr std::string_view Layout = "windows/individual_marathon";

    const UIIndividualMarathonItemsView& ItemsView() const { return itemsView; }

private:
    void OnWindowOpen(UIIndividualMarathonWindowModel& model) override;
    void OnBack() override;
    // Not const, since it asks the model for today's gift and that may build the list of days.
    bool MayLeave();
    Task<> OnRewardTaken(UserReward reward);

    // A plain element, as the window does no more with it here than show or hide it.
    ui::Element& backButton = Find("backButton");
    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    UIIndividualMarathonItemsView& itemsView = Attach<UIIndividualMarathonItemsView>("itemsView");
    UIIndividualMarathonButtonView& buttonView = Attach<UIIndividualMarathonButtonView>("buttonView");
    // Set by a failed take and cleared at the next opening; a later success in the same opening
    // does not reset it.
    bool takeFailed = false;
};

}  // namespace Tavrin::Ostra::Client
