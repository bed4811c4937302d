// The root of the tutorial's reduced HUD, with the steps that the tutorial's tasks call as the player gets on.
#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/ui/view.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Tavrin::Ostra::Client {

class BattleCamera;
class BattleModel;
class BattleProxySystemModel;
class IGameSystemLocator;
class UIBattleCrosshairView;
class UIBattleHitsView;
class UIBattleIndicatorsView;
class UIBattleMovementJoystickView;
class UIBattleOffscreenManager;
class UIRotationView;
class UITutorialTargetsInfoView;
class UITutorialTasks;

class TutorialHUDController final : public ui::View {
public:
    // It shows nothing until Init.
    static TutorialHUDController& Create(Node& parent);

    TutorialHUDController();

    void Init(IGameSystemLocator& gameSystemLocator, BattleModel& battleModel, BattleCamera& battleCamera,
              BattleProxySystemModel& battleProxySystemModel);
    void Deinit();

    void ShowJoystick();
    void ShowLookAroundHelper();
    void HideLookAroundHelper();
    // From here on the tutorial can no longer be skipped.
    void ShowMoveHelper();
    void HideMoveHelper();
    // The marker being walked to, counted from 1, of all of them.
    void ProgressMoveHelper(int current, int max);
    void ShowTargetsHelper();
    void ProgressTargetsHelper(int current, int max);
    void ShowTutorialComlited();
    void ShowTransformMarker(const Node& transform);
    void HideTransformMarker(const Node& transform);
    void ShowColliderMarker(const Collider& collider);
    void HideColliderMarker(const Collider& collider);

    // At the first tap on the skip button.
    Subject<> SkipTutorial;

private:
    UIBattleCrosshairView& uiBattleCrosshairView;
    UIBattleIndicatorsView& uiBattleIndicatorsView;
    UIBattleHitsView& uiBattleHitsView;
    UIRotationView& uiRotationView;
    UIBattleMovementJoystickView& uiBattleMovementJoystickView;
    UITutorialTargetsInfoView& uiTutorialTargetsInfoView;
    UITutorialTasks& uiTutorialTasks;
    UIBattleOffscreenManager& offscreenManager;
    ui::Element& uiTutorialSkip = Find("uiTutorialSkip");
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
