// The list of the tasks window, its rows, and the mark that shows a new player where to start.
#pragma once

#include <memory>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_widget.h"
#include "engine/ui/widgets.h"

namespace engine::ui {
class ScrollView;
}

namespace Tavrin::Ostra::Client {

class BattleButton;
class UIFeatureView;
class UITaskModel;

// One row, rented from the pool of task rows. Its alert stays until the row has been in view for a while.
class UITaskView final : public ui::View {
public:
    void Init(std::shared_ptr<UITaskModel> model);
    void Redraw();
    void UpdateBackground();
    void Deinit();
    void OnWasSeen();

    const std::shared_ptr<UITaskModel>& Model() const { return model; }
    ui::Button& HelperButton() const { return helperButton; }
    ui::Element& FeatureAnchor() const { return featureAnchor; }

    Subject<std::shared_ptr<UITaskModel>> CollectButtonClicked;
    Subject<std::shared_ptr<UITaskModel>> HelperButtonClicked;

private:
    ui::Element& commonBack = Find("commonBack");
    ui::Element& completedBack = Find("completedBack");
    ui::Element& dailyBack = Find("dailyBack");
    ui::Image& icon = Find<ui::Image>("icon");
    ui::Element& alert = Find("alert");
    ui::Element& alertDone = Find("alertDone");
    ui::Element& alertNew = Find("alertNew");
    ui::Image& progress = Find<ui::Image>("progress");
    ui::Text& infoTitle = Find<ui::Text>("infoTitle");
    ui::Text& progressTitle = Find<ui::Text>("progressTitle");
    ui::Text& rewardTitle = Find<ui::Text>("rewardTitle");
    ui::Button& collectButton = Find<ui::Button>("collectButton");
    ui::Button& helperButton = Find<ui::Button>("helperButton");
    ui::Element& featureAnchor = Find("featureAnchor");
    ui::Element& helperButtonAnchor = Find("helperButtonAnchor");
    ui::Element& collectButtonAnchor = Find("collectButtonAnchor");
    std::shared_ptr<UITaskModel> model;
    DisposableGroup disposable;
};

class UITasksView final : public ui::View {
public:
    static constexpr Duration visibilityCheckInterval = 1000ms;

    UITasksView();

    // An empty list says so, beside a button into battle.
    void Init(const std::vector<std::shared_ptr<UITaskModel>>& models);
    void Deinit();

    // The first finished row; the first running one that is not the tutorial's.
    UITaskView* FirstCompletedTask() const;
    UITaskView* FirstRunningTask() const;
    const std::vector<UITaskView*>& Rows() const { return viewInstances; }
    ui::Element& Content() const;

    Subject<std::shared_ptr<UITaskModel>> CollectClicked;
    Subject<std::shared_ptr<UITaskModel>> HelperClicked;

private:
    void SubscribeOnScrollMoved();
    // Marks the rows whose middle is in view as seen.
    void OnScrollMoved();

    ui::ScrollView& scrollRect;
    ui::Element& noTasksText = Find("noTasksText");
    BattleButton& battleButton;
    std::vector<UITaskView*> viewInstances;
    // The rows' events, the timers and the battle button, until Deinit.
    DisposableGroup disposable;
};

// Puts the mark of a new feature on the row a new player should look at first.
class UITasksWindowFeatureRefresher final : public ui::View {
public:
    static constexpr int LevelLimit = 7;

    explicit UITasksWindowFeatureRefresher(UITasksView& tasksView);

    void Inject(FeatureHighlighterSystem& system, MetaModel& model) {
        featureHighlighterSystem = &system;
        metaModel = &model;
    }
    void HideFeature();
    void RefreshFeatureView();
    bool CheckLevel() const;
    void ClearSubsriptions();

private:
    void Place(UITaskView& target, bool running);
    void OnFeatureClicked();

    UIFeatureView& feature;
    UITasksView& tasksView;
    ui::Element& home;
    FeatureHighlighterSystem* featureHighlighterSystem = nullptr;
    MetaModel* metaModel = nullptr;
    DisposableGroup taskDisposable;
};

}  // namespace Tavrin::Ostra::Client
