// The marathon that runs for everyone: a card for each of its days, today's reward to take, and how long the
// marathon and a locked day have left.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_shared/widgets/time_widgets.h"
#include "common/content/progression_content.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

class UIMarathonWindowModel;
class MarathonsModel;
class UIMoneyHeaderWidget;

struct UIMarathonBonusModel {
    int rewardIndex = 0;
    const MarathonReward* reward = nullptr;
};

class UIMarathonWindowModel final : public UIWindowModelAsync {
public:
    explicit UIMarathonWindowModel(IGameSystemLocator& locator);

    IGameSystemLocator& GameSystemLocator;
    Client::MetaModel& MetaModel;

    // The rest need a marathon.
    bool IsMarathonActive() const;
    std::vector<UIMarathonBonusModel> GetBonusModels() const;
    bool CheckTaken(const UIMarathonBonusModel& bonus) const;
    bool CheckCurrent(const UIMarathonBonusModel& bonus) const;
    bool HasCurrentReward() const;
    std::int64_t MarathonStartTime() const;
    // When the day of that card begins.
    std::int64_t GetBonusStartTime(int index) const;
    std::int64_t MarathonFinishTime() const;
    bool IsMarathonLive() const;
    Subject<const MarathonsModel*>& FullRefreshRequested() const;
    std::function<std::int64_t()> CurrentTimeResolver() const;

    Task<MetaRewardResponse> TakeReward(int index);

private:
    MarathonSystem& marathonSystem;
    TimeSystem& timeSystem;
};

// One day's card, rented from the pool of marathon cards.
class UIMarathonBonusView final : public UIWidget<> {
public:
    enum class BonusViewRefreshState { Taken, Current, Locked };

    void Init(UIMarathonBonusModel model, UIMarathonWindowModel& windowModel);
    bool IsTaken() const { return windowModel->CheckTaken(bonusModel); }
    bool IsCurrent() const { return windowModel->CheckCurrent(bonusModel); }
    void Refresh();
    void RefreshAs(BonusViewRefreshState state);
    void SelectVisually() { selectionFrame.SetActive(true); }
    void DeselectVisually() { selectionFrame.SetActive(false); }
    const UIMarathonBonusModel& Model() const { return bonusModel; }
    ui::Button& BonusButton() const { return bonusButton; }

    Subject<UIMarathonBonusView*> Clicked;

private:
    ui::Text& bonusIndexText = Find<ui::Text>("bonusIndexText");
    ui::Text& bonusAmountText = Find<ui::Text>("bonusAmountText");
    ui::Element& backgroundNormal = Find("backgroundNormal");
    ui::Element& backgroundLocked = Find("backgroundLocked");
    ui::Element& takenImage = Find("takenImage");
    ui::Element& currentImage = Find("currentImage");
    ui::Element& fadeImage = Find("fadeImage");
    ui::Element& selectionFrame = Find("selectionFrame");
    ui::Image& bonusImage = Find<ui::Image>("bonusImage");
    ui::Button& bonusButton = Find<ui::Button>("bonusButton");
    ui::Element& canvasGroup = Find("card");
    UIMarathonBonusModel bonusModel;
    UIMarathonWindowModel* windowModel = nullptr;
};

class UIMarathonWindow final : public UIWindowAsync<UIMarathonWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::MarathonWindow;
    static constexpr std::string_view Layout = "windows/marathon";

    UIMarathonWindow();

    const std::vector<UIMarathonBonusView*>& BonusViews() const { return bonusViews; }

    // Where the strip of cards stops to show the chosen one: as near the middle as it can without cutting the card at
    // its left edge. `starts` are the cards' left edges along the strip, in order.
    static float StripPosition(const std::vector<float>& starts, float chosenStart, float cardWidth, float viewWidth,
                               float range);

private:
    void OnWindowOpen(UIMarathonWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override;

    void InitBonusViews();
    void DeinitBonusViews();
    void FullRefresh();
    void SelectActualBonusView();
    void OnBonusViewClicked(UIMarathonBonusView& card);
    void RefreshButtons();
    void CheckFullLock();
    Task<> OnTakeClicked();

    UIMoneyHeaderWidget& headerWidget;
    ui::Element& takeButton = Find("takeButton");
    ui::Element& takenButton = Find("takenButton");
    ui::Element& timerButton = Find("timerButton");
    ui::Text& timerText = Find<ui::Text>("timerText");
    ui::Text& marathonTimeleftText = Find<ui::Text>("marathonTimeleftText");
    ui::Element& bonusViewAnchor = Find("bonusViewAnchor");
    ui::Element& startShade = Find("startShade");
    ui::Element& endShade = Find("endShade");
    std::vector<UIMarathonBonusView*> bonusViews;
    std::optional<UIMarathonBonusModel> currentBonusModel;
    std::optional<SimpleTimeCounter> timeleftCounter;
    std::optional<SimpleTimeCounter> lockedCounter;
    DisposableGroup whileShown;
};

}  // namespace Tavrin::Ostra::Client
