// The parts of the season window: the track of rewards in two rows, and the panels around it (the preview of one
// position, the pass upgrade, the stage, progress, boost and time, and the hint). None of them asks the server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/core/ui_framework/ui_widget.h"
#include "client/ui_social/season/ui_battle_season_window_model.h"
#include "client/ui_store/widgets/ui_price_button.h"
#include "engine/ui/widgets.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

// Column 1, and every fifth after it, stands out.
bool IsHighlightedColumn(int index);

// The number over a column.
class UIBattleSeasonHeaderView final : public ui::View {
public:
    void Init(const BattlePassPosition& position);
    void Deinit() {}

private:
    ui::Element& commonBack = Find("commonBack");
    ui::Element& currentBack = Find("currentBack");
    ui::Text& label = Find<ui::Text>("label");
};

// One reward of the track: dimmed until it can be taken, marked once taken.
class UIBattleSeasonPositionView final : public UIWidget<> {
public:
    void Init(const BattlePassPosition& position);
    void UpdateView();
    // Marks this cell when it is the given position, and unmarks it otherwise.
    void SetSelection(const BattlePassPosition& position);

    const BattlePassPosition& Position() const { return battlePassPosition; }
    ui::Button& ActionButton() const { return actionButton; }
    Subject<BattlePassPosition> Clicked;

private:
    ui::Button& actionButton = GetNode().Require<ui::Button>();
    ui::Element& commonBack = Find("commonBack");
    ui::Element& currentBack = Find("currentBack");
    ui::Image& icon_reward = Find<ui::Image>("icon_reward");
    ui::Element& icon_selection = Find("icon_selection");
    ui::Element& icon_taken = Find("icon_taken");
    ui::Element& icon_available = Find("icon_available");
    ui::Text& title = Find<ui::Text>("title");
    BattlePassPosition battlePassPosition;
};

// One column: its number, the basic pass's reward and the active pass's reward of the same index.
class UIBattleSeasonTupleView final : public ui::View {
public:
    void Init(const UIBattleSeasonTuple& tuple);
    void Deinit();
    void SetSelection(const BattlePassPosition& position);
    // A column that ignores layout takes no room in the row, and is not shown.
    void SetLayoutElementState(bool ignore) { Root().SetActive(!ignore); }

    UIBattleSeasonPositionView& TopPositionView() const { return topPositionView; }
    UIBattleSeasonPositionView& BottomPositionView() const { return bottomPositionView; }
    Subject<BattlePassPosition> Clicked;

private:
    UIBattleSeasonHeaderView& headerView = Attach<UIBattleSeasonHeaderView>("headerView");
    UIBattleSeasonPositionView& topPositionView = Attach<UIBattleSeasonPositionView>("topPositionView");
    UIBattleSeasonPositionView& bottomPositionView = Attach<UIBattleSeasonPositionView>("bottomPositionView");
    DisposableGroup disposable;
};

// The track. Its columns are made from the template as the season needs them and kept for the next opening. The
// columns in view are made at once and the rest a few a frame, so that a longer season opens as fast as a short one.
class UIBattleSeasonView final : public ui::View {
public:
    static constexpr float ColumnGap = 6;
    static constexpr float ContentPadding = 3;
    // Made in each frame after the first, until the track is whole.
    static constexpr std::size_t ColumnsPerFrame = 2;

    void Init(const UIBattleSeasonModel& model);
    void Deinit();
    void SetSelection(const BattlePassPosition& position);
    // Stops the track and, a moment later, scrolls it so that the position's column starts at its left edge.
    void SetTargetPosition(const BattlePassPosition& position);
    // The scroll position that brings the column of that index to the left edge.
    static float TargetScroll(float columnWidth, int index) {
        return ContentPadding + (columnWidth + ColumnGap) * static_cast<float>(index);
    }
    // How many columns of that width, from the one at the left edge on, a track of that width shows, at least in part.
    static std::size_t ColumnsInView(float trackWidth, float columnWidth, float scroll);

    // The columns made so far, in the order of the track.
    const std::vector<UIBattleSeasonTupleView*>& ItemViews() const { return itemViews; }
    // Whether every position of the season has its column.
    bool IsWhole() const { return itemViews.size() == tuples.size(); }
    ui::ScrollView& ScrollRect() const { return scrollRect; }
    Subject<BattlePassPosition> Clicked;

private:
    UIBattleSeasonTupleView& GetView();
    void DestroyView(UIBattleSeasonTupleView& view);
    void OnViewClicked(const BattlePassPosition& position);
    // Makes the columns up to that count, no more than the season has.
    void AddColumns(std::size_t count);
    float ColumnWidth();

    ui::ScrollView& scrollRect = GetNode().Require<ui::ScrollView>();
    ui::Template columnTemplate = FindTemplate("column");
    std::vector<UIBattleSeasonTupleView*> viewInstances;
    std::size_t freeInstanceIndex = 0;
    std::vector<UIBattleSeasonTupleView*> itemViews;
    std::vector<UIBattleSeasonTuple> tuples;
    std::optional<BattlePassPosition> selection;
    Subscription building;
    DisposableGroup disposable;
};

// The position that was pressed last, or the one to take next, in large.
class UIBattleSeasonPreviewView final : public UIWidget<> {
public:
    void Init(const BattlePassPosition& position);

    // The way to the season's store.
    Subject<> Clicked;

private:
    ui::Image& icon_reward = Find<ui::Image>("icon_reward");
    ui::Text& amount = Find<ui::Text>("amount");
    ui::Text& title = Find<ui::Text>("title");
    ui::Button& storeButton = Find<ui::Button>("storeButton");
};

// The passes' pictures and the button to the pass purchase.
class UIBattleSeasonUpgradeView final : public UIWidget<> {
public:
    void Init(const UIBattleSeasonModel& model);

    ui::Button& ActionButton() const { return actionButton; }
    Subject<UIBattleSeasonModel> Clicked;

private:
    ui::Image& basicPassIcon = Find<ui::Image>("basicPassIcon");
    ui::Image& premiumPassIcon = Find<ui::Image>("premiumPassIcon");
    ui::Button& actionButton = Find<ui::Button>("actionButton");
};

class UIBattleSeasonStageView final : public ui::View {
public:
    void Init(const UIBattleSeasonModel& model);

private:
    ui::Text& progressText = Find<ui::Text>("progressText");
};

class UIBattleSeasonProgressView final : public ui::View {
public:
    void Init(const UIBattleSeasonModel& model);

private:
    void HandleMaxStage(int stage);
    void HandleCommonStage(int stage, int progress, int width);

    ui::Text& progressText = Find<ui::Text>("progressText");
    ui::Text& startStageText = Find<ui::Text>("startStageText");
    ui::Text& endStageText = Find<ui::Text>("endStageText");
    ui::Image& progressBar = Find<ui::Image>("progressBar");
};

// A stage's worth of progress, for soft currency.
class UIBattleSeasonBoostView final : public UIWidget<> {
public:
    void Init(const UIBattleSeasonWindowModel& windowModel, const UIBattleSeasonModel& model);
    void Deinit();

    UIPriceButton& PriceButton() const { return priceButton; }
    Subject<BattleSeasonModel> BoostRequested;

private:
    ui::Text& productText = Find<ui::Text>("productText");
    UIPriceButton& priceButton = Attach<UIPriceButton>("priceButton");
};

// The season's name and the time left, redrawn each second; it says when the season has run out.
class UIBattleSeasonTimeView final : public UIWidget<> {
public:
    void Init(const UIBattleSeasonWindowModel& windowModel, const UIBattleSeasonModel& model);

    Subject<> Ended;

private:
    void UpdateView(const TimeSystem& clock, std::int64_t end, const std::string& titleCode);

    ui::Text& seasonTitle = Find<ui::Text>("seasonTitle");
    ui::Text& seasonTimer = Find<ui::Text>("seasonTimer");
    bool ended = false;
};

class UIBattleSeasonStatView final : public UIWidget<> {
public:
    void Init(const UIBattleSeasonWindowModel& windowModel, const UIBattleSeasonModel& model);
    void Deinit();

    UIBattleSeasonBoostView& BoostView() const { return boostView; }
    Subject<BattleSeasonModel> BoostRequested;
    Subject<> Ended;

private:
    UIBattleSeasonStageView& stageView = Attach<UIBattleSeasonStageView>("stageView");
    UIBattleSeasonProgressView& progressView = Attach<UIBattleSeasonProgressView>("progressView");
    UIBattleSeasonBoostView& boostView = Attach<UIBattleSeasonBoostView>("boostView");
    UIBattleSeasonTimeView& timeView = Attach<UIBattleSeasonTimeView>("timeView");
};

// Says what to do next: buy a pass, or fight on.
class UIBattleSeasonHintView final : public ui::View {
public:
    void Init(const UIBattleSeasonModel& model);
    void Deinit() {}

private:
    ui::Element& basicHint = Find("basicHint");
    ui::Element& premiumHint = Find("premiumHint");
};

}  // namespace Tavrin::Ostra::Client
