// The contract window: the contracts on sale, and once one is bought, its days with each day's reward to take.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/core/ui_framework/widgets/ui_panel_switcher.h"
#include "common/content/store_content.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

// Declares the model, lists and panels behind a window that sells contracts on one tab and hands
// out a bought contract's daily rewards on the other. Both drawers work on the same window model,
// which answers what is on sale, how a day stands and which day is chosen, and offers the tasks to
// buy and to take. Clicks have a subject on the single view and another on its list, both with the
// clicked model as payload. The window model's own subjects carry no data, so a listener has to
// read the model again.
class UIContractWindowModel;
class UIDaysLeftWidget;
class UIMoneyHeaderWidget;
class UITimeLeftWidget;

enum class UIContractTab { ContractStore, ContractWork };
// Not the order of the individual marathon's day states.
enum class ContractRewardState { PastTaken, PastNotTaken, CurrentTaken, CurrentNotTaken, FutureNotTaken };

// A contract on sale.
struct UIContractModel {
    enum class GradientType { Blue, Gold };

    // Borrowed from the content and null until filled in; copies of this struct share the same
    // document, which must outlive them.
    const ContractContentDataDocument* contractContent = nullptr;
    std::string contractPrice;
    GradientType gradientType = GradientType::Blue;
};

// A day of the current contract, counted from 0.
class UIContractRewardModel {
public:
    // Keeps the addresses of both arguments, so the content document and the window model must
    // outlive this day and its copies. Passing a temporary document would leave a dangling
    // pointer.
    UIContractRewardModel(const ContractContentDataDocument& contractContent, UIContractWindowModel& windowModel,
                          int index)
        : contractContent(&contractContent), windowModel(&windowModel), index(index) {}

    // No field holds the state: a day carries two pointers and an index, so the answer has to be
    // worked out when asked and a kept copy does not freeze it.
    ContractRewardState GetState() const;
    bool IsAdvertAvailable() const;
    std::int64_t GetReadyTime() const;
    int Index() const { return index; }
    // Needs no null check, because the constructor fills the pointer from a reference.
    const ContractContentDataDocument& Content() const { return *contractContent; }

    // Compares the position alone, not the content: day 2 of one contract equals day 2 of another.
    // A choice kept across a change of contract would therefore still match a day of the new one.
    bool operator==(const UIContractRewardModel& other) const { return index == other.index; }

private:
    const ContractContentDataDocument* contractContent;
    UIContractWindowModel* windowModel;
    int index;
};

class UIContractWindowModel final : public UIWindowModelAsync {
public:
    explicit UIContractWindowModel(IGameSystemLocator& locator);

    Subject<> ContractBought;
    Subject<> SelectedModelChanged;
    IGameSystemLocator& GameSystemLocator;
    // The type is written with Client:: because the member has the type's own name, which would
    // otherwise change its meaning inside the class.
    Client::MetaModel& MetaModel;
    Client::TimeSystem& TimeSystem;
    // Raised when the contract or its taken days change.
    Subject<>& ContractStateChanged() const;

    bool IsContractValid() const;
    // Returns a new list on each call, but its entries still point at shared content documents.
    std::vector<UIContractModel> GetContractModels() const;
    // The contract's days; none without a contract.
    std::vector<UIContractRewardModel> GetContractRewardModels();
    ContractRewardState GetContractRewardState(const UIContractRewardModel& model) const;
    bool IsAdvertAvailable() const;
    std::int64_t GetReadyTime(const UIContractRewardModel& model) const;
    // -1 without a contract.
    std::int64_t GetContractEndTime() const;

    // The chosen day, or the day that matters now.
    std::optional<UIContractRewardModel> GetSelectedModel();
    // An empty value drops the choice, after which GetSelectedModel falls back to the day that
    // matters now.
    void SetSelectedModel(std::optional<UIContractRewardModel> model);
    std::optional<UIContractRewardModel> GetCurrentModel();

    // A paid contract whose first reward is still owed.
    bool IsInitialRewardMissing() const;
    // Takes the document by value so that the task has its own copy while it waits for the reply,
    // whatever happens to the caller's.
    Task<MetaUniversalResponse> BuyContract(ContractContentDataDocument content);
    Task<MetaUniversalResponse> TakeReward(int index);
    // The same request as TakeReward, with the index passed on unchanged; a change to TakeReward
    // changes both.
    Task<MetaUniversalResponse> TakeDailyReward(int index) { return TakeReward(index); }
    Task<MetaUniversalResponse> TakeRewardByAdvert(int index);

private:
    ContractSystem& contractSystem;
    BankHardSystem& bankHardSystem;
    AdvertSystem& advertSystem;
    // Empty means that no day has been chosen, not that there are no days.
    std::optional<UIContractRewardModel> selectedModel;
};

// A contract on sale, made from the window's template each time the tab opens.
class UIContractView final : public UIWidget<> {
public:
    void Init(UIContractModel model);
    ui::Button& ActionButton() const { return actionButton; }

    Subject<UIContractModel> Clicked;

private:
    void Redraw();

    // These elements are looked up by name while the view is being constructed, so a name changed
    // in the layout has to be changed here too.
    ui::Text& header = Find<ui::Text>("header");
    ui::Text& startAmountTitle = Find<ui::Text>("startAmountTitle");
    ui::Text& dailyAmountTitle = Find<ui::Text>("dailyAmountTitle");
    ui::Text& totalAmountTitle = Find<ui::Text>("totalAmountTitle");
    ui::Text& price = Find<ui::Text>("price");
    ui::Element& gradientBlue = Find("gradientBlue");
    ui::Element& gradientGold = Find("gradientGold");
    ui::Image& picture = Find<ui::Image>("picture");
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    // The view's own copy of what it shows, so the list given to UIContractsView::Init need not
    // outlive the call for it.
    UIContractModel contractModel;
};

class UIContractsView final : public ui::View {
public:
    void Init(const std::vector<UIContractModel>& models);
    void Deinit();
    // Hands out the list itself, not a copy: the reference and its pointers are good only as long
    // as the views are kept.
    const std::vector<UIContractView*>& Views() const { return itemViews; }

    Subject<UIContractModel> Clicked;

private:
    ui::Template contractTemplate = FindTemplate("contractView");
    ui::Element& itemViewAnchor = Find("itemViewAnchor");
    std::vector<UIContractView*> itemViews;
    DisposableGroup disposable;
};

// One day, rented from the pool of contract days.
class UIContractRewardView final : public UIWidget<> {
public:
    void Init(UIContractRewardModel day);
    void RenderState(ContractRewardState state);
    // Touches the frame alone; the chosen day lives in the window model and is not changed by
    // this.
    void SelectVisually() { selectionFrame.SetActive(true); }
    void DeselectVisually() { selectionFrame.SetActive(false); }
    // Empty until the view has been given a day, so check it before reading.
    const std::optional<UIContractRewardModel>& Model() const { return model; }
    ui::Button& ActionButton() const { return actionButton; }

    Subject<UIContractRewardModel> Clicked;

private:
    ui::Text& header = Find<ui::Text>("header");
    ui::Image& picture = Find<ui::Image>("picture");
    // The layout calls this element dayButton, unlike the button of a contract on sale, which is
    // actionButton there as well.
    ui::Button& actionButton = Find<ui::Button>("dayButton");
    ui::Text& commentText = Find<ui::Text>("commentText");
    ui::Element& backgroundNormal = Find("backgroundNormal");
    ui::Element& backgroundLocked = Find("backgroundLocked");
    ui::Element& selectionFrame = Find("selectionFrame");
    ui::Element& takenIcon = Find("takenIcon");
    ui::Element& watchIcon = Find("watchIcon");
    ui::Element& currentImage = Find("currentImage");
    ui::Element& backgroundCanvasGroup = Find("background");
    std::optional<UIContractRewardModel> model;
};

class UIContractRewardsView final : public ui::View {
public:
    void Init(const std::vector<UIContractRewardModel>& days);
    void Deinit();
    void SelectVisually(const std::optional<UIContractRewardModel>& day);
    const std::vector<UIContractRewardView*>& Views() const { return itemViews; }

    Subject<UIContractRewardModel> Clicked;

private:
    ui::Element& viewAnchor = Find("viewAnchor");
    std::vector<UIContractRewardView*> itemViews;
    DisposableGroup disposable;
};

class UIContractStoreDrawer final : public UIPanelDrawer<UIContractTab, UIContractWindowModel> {
public:
    void Init(UIContractWindowModel& model) override;
    // Ends running tasks as well as subscriptions. Clearing the subscriptions alone would stop new
    // clicks, but a purchase already begun could still resume on a drawer that has been taken
    // down.
    void Deinit() override {
        CancelTasks();
        disposable.Clear();
    }
    void OpenPanel() override;
    void ClosePanel() override;
    UIContractTab GetPanelType() const override { return UIContractTab::ContractStore; }

private:
    // The contract comes by value, since a reference to the click's payload could be gone by the
    // time the coroutine resumes.
    Task<> OnContractClicked(UIContractModel contract);

    UIContractsView& contractsView = Attach<UIContractsView>("contractsView");
    DisposableGroup disposable;
};

class UIContractWorkDrawer final : public UIPanelDrawer<UIContractTab, UIContractWindowModel> {
public:
    // Declared because timeLeftWidget and daysLeftWidget are references without an initializer
    // here: their types are merely forward declared, so the constructor has to bind them where the
    // full types are known.
    UIContractWorkDrawer();

    void Init(UIContractWindowModel& model) override;
    void Deinit() override;
    void OpenPanel() override;
    void ClosePanel() override;
    UIContractTab GetPanelType() const override { return UIContractTab::ContractWork; }
    void UpdateActionButton(const std::optional<UIContractRewardModel>& day);
    // The reply is optional, so a caller must check that there is one before it looks at success
    // or reward.
    Task<std::optional<MetaUniversalResponse>> HandleState(std::optional<UIContractRewardModel> day);

private:
    void OnSelectedModelChanged();
    void OnContractStateChanged();
    Task<> OnAction();

    UIContractRewardsView& contractRewardsView = Attach<UIContractRewardsView>("contractRewardsView");
    UITimeLeftWidget& timeLeftWidget;
    UIDaysLeftWidget& daysLeftWidget;
    ui::Text& actionTitle = Find<ui::Text>("actionTitle");
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Element& futureGroup = Find("futureGroup");
    ui::Text& selectedDayText = Find<ui::Text>("selectedDayText");
    ui::Text& selectedRewardText = Find<ui::Text>("selectedRewardText");
    DisposableGroup disposable;
    DisposableGroup whileOpen;
};

class UIContractPanelSwitcher final : public UIPanelSwitcher<UIContractTab, UIContractWindowModel> {
private:
    // Lists the drawers by address, the store first. A further tab needs a value in UIContractTab,
    // a drawer attached below and an entry here.
    std::vector<Panel*> GetPanels() override { return {&contractStoreDrawer, &contractWorkDrawer}; }

    UIContractStoreDrawer& contractStoreDrawer = Attach<UIContractStoreDrawer>("contractStore");
    UIContractWorkDrawer& contractWorkDrawer = Attach<UIContractWorkDrawer>("contractWork");
};

class UIContractWindow final : public UIWindowAsync<UIContractWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ContractWindow;
    static constexpr std::string_view Layout = "windows/contract";

    // Has to bind moneyWidget, a reference whose type is incomplete in this header.
    UIContractWindow();

    void RefreshTab();

private:
    void OnWindowOpen(UIContractWindowModel& model) override;
    void OnBack() override;
    Task<> TakeMissingInitialReward();

    UIContractPanelSwitcher& panelSwitcher = Attach<UIContractPanelSwitcher>("panelSwitcher");
    UIMoneyHeaderWidget& moneyWidget;
};

// Opens a reward window for a reply that has one, or says that the server could not be reached.
void ShowRewardOrError(const MetaUniversalResponse& response, const MetaModel& metaModel);

}  // namespace Tavrin::Ostra::Client
