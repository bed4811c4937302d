// The lobby's ways into tasks, the contract and the marathons: their buttons with badges, and the tooltip that names
// the task a new player should do next.
#pragma once

#include <memory>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_widget.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIMainWindowModel;
class UITaskModel;

// The tasks button; its badge shows while a task is finished or not yet seen.
class UITasksWidget final : public UIWidget<> {
public:
    void Init(UIMainWindowModel& model);
    void Deinit();
    Task<> CheckNotifications();

private:
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Element& notificationImage = Find("notificationImage");
    UIMainWindowModel* mainWindowModel = nullptr;
};

// Names the leading task of the player's level, until the friends open; it keeps clear of a step of the lobby tutorial.
class UITaskTooltip final : public UIWidget<> {
public:
    void Init(IGameSystemLocator& locator);
    void Deinit();
    void Refresh(int currentLevel, const std::vector<std::shared_ptr<UITaskModel>>& tasks);
    static std::shared_ptr<UITaskModel> GetLevelTask(int level,
                                                     const std::vector<std::shared_ptr<UITaskModel>>& userTasks);
    void HideTooltip();
    void ShowTooltip();

private:
    void RefreshTaskRoutine(const std::shared_ptr<UITaskModel>& task);
    bool IsMetaTutorialActive() const;
    void OnAction();
    void OpenTasksWindow() const;

    ui::Text& taskDescriptionText = Find<ui::Text>("taskDescriptionText");
    ui::Element& completedImage = Find("completedImage");
    ui::Element& actionGroup = Root();
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    std::shared_ptr<UITaskModel> currentUserTask;
    IGameSystemLocator* gameSystemLocator = nullptr;
};

// The contract button; its badge shows while a day of the contract waits to be taken.
class UIIndividualContractView final : public UIWidget<> {
public:
    void Init(UIMainWindowModel& model);

private:
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Element& notificationImage = Find("notificationImage");
};

// The daily gifts' button, shown while the gifts last.
class UIIndividualMarathonView final : public UIWidget<> {
public:
    void Init(UIMainWindowModel& model);

private:
    ui::Button& individualMarathonButton = Find<ui::Button>("actionButton");
};

// The marathon's button, shown while a marathon exists; its badge while today's reward waits.
class UIMarathonView final : public UIWidget<> {
public:
    void Init(UIMainWindowModel& model);

private:
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Element& notificationImage = Find("notificationImage");
};

}  // namespace Tavrin::Ostra::Client
