/*
 * Drives a practice target from its player's IsDead value. The constructor fits the dummy with
 * hits, an aim point and areas for automatic fire, Inject gives the player to the parts that ask
 * for it, and Init subscribes. From then on OnDead switches the arrow, the hits and the animation
 * together.
 */
#include "client/battle_actors/roots/tutorial_target_visual_controller.h"

#include "client/battle_actors/character/character_auto_aim.h"
#include "client/battle_actors/character/character_hits.h"
#include "client/battle_actors/tags.h"
#include "client/battle_model/model/player_model_base.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace Tavrin::Ostra::Client {
namespace {

// Automatic fire from the hip looks for these. Each is its hit zone's twin, and is switched on and off with it.
void AddAutoShootAreas(Node& dummy) {
    // The area copies its zone's shape and is made its child, so it also moves with the zone. Each
    // zone must have a collider of its own.
    for (const CharacterHitZone* zone : dummy.GetAllInChildren<CharacterHitZone>()) {
        Node& area = zone->GetNode().AddChild(Tags::AutoShootTrigger);
        area.Tag = Tags::AutoShootTrigger;
        area.SetLayer(Layers::AutoShootArea);
        area.Add<Collider>(zone->GetNode().Require<Collider>().GetShape(), ColliderKind::Trigger);
        area.Add<CharacterPlayerModelDataProvider>();
    }
}

}  // namespace

// The model must bring an Animator and nodes named Arrow, AimTrigger and UiAnchor, since they are
// required here and not created.
TutorialTargetVisualController::TutorialTargetVisualController()
    : characterHits(GetNode().Add<CharacterHits>()),
      animator(GetNode().Require<Animator>()),
      arrow(GetNode().Require("Arrow")),
      aimTrigger(GetNode().Require("AimTrigger")),
      uiAnchor(GetNode().Require("UiAnchor")) {
    animator.LoadController("animators/target_dummy");
    CharacterAutoAimTrigger::MakeAimPoint(aimTrigger);
    AddAutoShootAreas(GetNode());
}

void TutorialTargetVisualController::Inject(PlayerModelBase& model) {
    playerModel = model.shared_from_this();
    // Reaches the providers that the constructor put on the areas, so areas added after Inject
    // would have no player.
    for (auto* provider : GetNode().GetAllInChildren<CharacterPlayerModelDataProvider>()) provider->Init(model);
}

void TutorialTargetVisualController::Init() {
    // The hits are not started here but in OnDead, when a value of false arrives.
    following = playerModel->HealthModel.IsDead.Subscribe([this](bool dead) { OnDead(dead); });
}

void TutorialTargetVisualController::Deinit() {
    // Ends first, or a revival could start the hits again after they were stopped.
    following.Dispose();
    characterHits.Deinit();
}

void TutorialTargetVisualController::OnDead(bool val) {
    arrow.SetActive(!val);
    if (val) {
        characterHits.Deinit();
    } else {
        characterHits.Init(*playerModel);
    }
    animator.SetBool("IsDead", val);
}

}  // namespace Tavrin::Ostra::Client
