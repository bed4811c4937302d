/*
 * Builds the tutorial's HUD from a template, feeds its views from the battle's models and passes
 * each step of the tutorial on to the view that shows it. The constructor attaches the views and
 * keeps the root hidden; Init shows the root and binds the views, and the Show, Hide and Progress
 * calls come after that. The joystick is the exception: it is bound only when the walking step
 * asks for it. Every binding and subscription goes into one disposable group, so Deinit ends them
 * all by clearing it.
 */
#include "client/battle_hud/tutorial/tutorial_hud_controller.h"

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_hud/controls/movement_and_look.h"
#include "client/battle_hud/crosshair/ui_battle_crosshair_view.h"
#include "client/battle_hud/desk_keys.h"
#include "client/battle_hud/markers/ui_battle_hits_view.h"
#include "client/battle_hud/markers/ui_battle_offscreen_manager.h"
#include "client/battle_hud/status/ui_battle_indicators_view.h"
#include "client/battle_hud/tutorial/ui_tutorial_targets_info_view.h"
#include "client/battle_hud/tutorial/ui_tutorial_tasks.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/ui_framework/ui_widget.h"
#include "engine/ui/touch/desk_controls.h"

namespace Tavrin::Ostra::Client {

TutorialHUDController& TutorialHUDController::Create(Node& parent) {
    return ui::Template("hud/tutorial").Create<TutorialHUDController>(&parent);
}

// Attaching needs only the layout, so the views exist before there is a battle to show. The root
// goes inactive here because they have no models until Init.
TutorialHUDController::TutorialHUDController()
    : uiBattleCrosshairView(Attach<UIBattleCrosshairView>("crosshair")),
      uiBattleIndicatorsView(Attach<UIBattleIndicatorsView>("indicators")),
      uiBattleHitsView(Attach<UIBattleHitsView>("hits")),
      uiRotationView(Attach<UIRotationView>("look")),
      uiBattleMovementJoystickView(Attach<UIBattleMovementJoystickView>("move")),
      uiTutorialTargetsInfoView(Attach<UITutorialTargetsInfoView>("targets")),
      uiTutorialTasks(Attach<UITutorialTasks>("tasks")),
      offscreenManager(Attach<UIBattleOffscreenManager>("markers")) {
    Root().SetActive(false);
    // This HUD has no weapon card to show the ammunition on.
    Find("indicators/magazine").SetActive(true);
    DeskKeys::BindTutorial(Root());
}

void TutorialHUDController::Init(IGameSystemLocator& /*gameSystemLocator*/, BattleModel& battleModel,
                                 BattleCamera& battleCamera, BattleProxySystemModel& battleProxySystemModel) {
    // First lets one tap through and then ends the subscription, so a double tap cannot emit the
    // skip twice.
    disposable += uiTutorialSkip.Pointer().Tapped.First().Subscribe([this] { SkipTutorial.Emit(); });
    Root().SetActive(true);
    // Switched on here and off again in Deinit; keep the two calls paired.
    GetNode().Require<ui::DeskControls>().SetEnabled(true);
    // The look view and PresentMoveAndLook below must get this same model, since it is what links
    // the swipes to the presenter.
    const auto lookModel = std::make_shared<UIRotationViewModel>();

    BindWidget(disposable, uiBattleCrosshairView, battleModel.PlayerSelf);
    BindWidget(disposable, uiBattleIndicatorsView, battleModel);
    BindWidget(disposable, uiRotationView, lookModel);
    BindWidget(disposable, uiTutorialTasks);
    // This view switches itself on at the end of its own Init, which is why the loop below leaves
    // it out.
    BindWidget(disposable, uiTutorialTargetsInfoView, *battleModel.PlayerSelf, battleCamera);
    BindWidget(disposable, offscreenManager, battleCamera.CharacterCamera);
    BindWidget(disposable, uiBattleHitsView, battleProxySystemModel, battleModel, battleCamera.CharacterCamera);

    // Looking around is taught before walking, so the joystick stays off until ShowJoystick.
    uiBattleMovementJoystickView.Toggle(false);
    for (BattleHUDViewBase* view : std::initializer_list<BattleHUDViewBase*>{
             &uiBattleCrosshairView, &uiBattleIndicatorsView, &uiRotationView, &uiTutorialTasks, &uiBattleHitsView}) {
        view->Toggle(true);
    }
    // The joystick is passed in although it is still off; ShowJoystick later only binds the widget
    // and makes it visible.
    PresentMoveAndLook(battleModel.PlayerSelf, uiBattleMovementJoystickView, *lookModel, disposable);
}

void TutorialHUDController::Deinit() {
    // The controls go off before the bindings are dropped.
    GetNode().Require<ui::DeskControls>().SetEnabled(false);
    disposable.Clear();
}

// Each call adds another binding to the group, so call it once per Init, as the task of the first
// way point does.
void TutorialHUDController::ShowJoystick() {
    BindWidget(disposable, uiBattleMovementJoystickView);
    uiBattleMovementJoystickView.Toggle(true);
}

void TutorialHUDController::ShowLookAroundHelper() {
    uiTutorialTasks.ShowLookAurond();
}

void TutorialHUDController::HideLookAroundHelper() {
    uiTutorialTasks.HideLookAurond();
}

// Call ShowJoystick first, so that the stick the hint points at is there.
void TutorialHUDController::ShowMoveHelper() {
    uiTutorialSkip.SetActive(false);
    // Above the hint that points at it.
    uiBattleMovementJoystickView.Root().SetSiblingIndex(static_cast<int>(Root().Children().size()));
    uiTutorialTasks.ShowMove();
}

void TutorialHUDController::HideMoveHelper() {
    uiTutorialTasks.HideMove();
}

void TutorialHUDController::ProgressMoveHelper(int current, int max) {
    uiTutorialTasks.SetMoveProgress(current, max);
}

// With the look area at index 1, the joystick goes to index 2, directly in front of it.
// ShowMoveHelper has put the joystick behind the look area in the list, so moving it does not
// shift the look area's own index.
void TutorialHUDController::ShowTargetsHelper() {
    // Behind everything but the look area, which covers the screen and would take its touches.
    uiBattleMovementJoystickView.Root().SetSiblingIndex(uiRotationView.Root().SiblingIndex() + 1);
    uiTutorialTasks.ShowTargets();
}

void TutorialHUDController::ProgressTargetsHelper(int current, int max) {
    uiTutorialTasks.SetTargetsProgress(current, max);
}

void TutorialHUDController::ShowTutorialComlited() {
    uiTutorialTasks.ShowComplited();
}

void TutorialHUDController::ShowTransformMarker(const Node& transform) {
    offscreenManager.AddTransformMarker(transform);
}

// The marker is looked up by the node's address, so pass the same node that ShowTransformMarker
// was given, not an equal one.
void TutorialHUDController::HideTransformMarker(const Node& transform) {
    offscreenManager.RemoveMarker(&transform);
}

void TutorialHUDController::ShowColliderMarker(const Collider& collider) {
    offscreenManager.AddColliderMarker(collider);
}

// Looked up by address too: the collider must be the very object that was marked.
void TutorialHUDController::HideColliderMarker(const Collider& collider) {
    offscreenManager.RemoveMarker(&collider);
}

}  // namespace Tavrin::Ostra::Client
