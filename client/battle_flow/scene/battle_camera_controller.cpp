/*
 * Moves the battle camera between points as the local player dies and respawns. Death and respawn
 * events choose the point, Follow swaps the collision rig and passes the point to the view, and
 * the view's constraint keeps the camera's node on it. A death leads from the eyes to the body,
 * then after a delay to the killer. The steps still pending sit in killViewDisposable, which is
 * cleared whenever a later view takes over.
 */
#include "client/battle_flow/scene/battle_camera_controller.h"

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/collision_camera.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_flow/scene/battle_scene_holder.h"
#include "client/battle_model/model/battle_model.h"
#include "client/battle_model/model/events_data.h"
#include "client/core/content/content_system.h"
#include "client/core/events/events_system.h"
#include "common/content/battle_content.h"
#include "engine/animation/follow_constraint.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

BattleCameraView::BattleCameraView() : parentConstraint(GetNode().Add<FollowConstraint>()) {}

void BattleCameraView::Init(Node& point) {
    // Stored first, because ResetTarget dereferences it.
    defaultPoint = point;
    ResetTarget();
}

void BattleCameraView::AssignTarget(Node& target) {
    parentConstraint.SetSource(target);
}

BattleCameraController::BattleCameraController(BattleModel& battleModel, const BattleSceneHolder& scene)
    : battleModel(battleModel), battleCameraView(scene.BattleCameraView), battleCamera(scene.battleCamera) {}

void BattleCameraController::Init(Node& defaultPoint, QualityGraphicsSystem& qualityGraphicsSystem) {
    battleCameraView->Init(defaultPoint);
    battleCamera->Init(qualityGraphicsSystem);

    EventsSystem& events = EventsSystem::Instance();
    disposable += events.GetEvent<EventsData::PlayerDeadEvent>().Subscribe([this](const auto& death) {
        if (battleModel.IsSelf(death.VictimId)) OnSelfDead(death.AttackerId);
    });
    disposable += events.GetEvent<EventsData::PlayerRespawnEvent>().Subscribe([this](const auto& respawn) {
        if (battleModel.IsSelf(respawn.PlayerId)) FollowEyes();
    });
}

void BattleCameraController::Deinit() {
    // The camera may already be gone at this point; the subscriptions are cleared either way.
    if (battleCamera) battleCamera->Deinit();
    killViewDisposable.Clear();
    disposable.Clear();
}

void BattleCameraController::BattleStartedIniter() {
    battleCamera->BattleDependentInit();
    FollowEyes();
}

// Shows the fallen body and queues two steps: restarting its rig on the next frame, and the
// killer's view after selfCamTime. A respawn before then cancels whatever is still pending,
// through FollowEyes.
void BattleCameraController::OnSelfDead(int killerId) {
    ThirdPersonView& body = *SelfSkin().ThirdPersonView;
    Follow(body.CameraPoint, &body.CollisionCamera);
    // The character hears of the same death after this, and stops its rig along with everything else.
    killViewDisposable += FrameTimer(1).Subscribe([this] {
        if (collisionCamera) collisionCamera->Init();
    });

    const Seconds selfCamTime(GetContent<GameSettingsContentDataCollection>().GamePlayerData().selfCamTime);
    killViewDisposable += Timer(selfCamTime).Subscribe([this, killerId] { KillView(killerId); });
}

void BattleCameraController::KillView(int playerId) {
    // This runs from a timer held in the same group. The id arrives by value, so it stays valid
    // when that timer's handler is dropped.
    killViewDisposable.Clear();
    const auto killer = std::dynamic_pointer_cast<PlayerOtherModel>(battleModel.FindPlayer(playerId));
    const IPlayerVisualDataProvider* anchors = killer ? killer->PlayerVisualDataProvider() : nullptr;
    // A killer who has left, or is not a PlayerOtherModel, has no anchors here, and the camera
    // stays on the body.
    if (!anchors) return;

    Follow(anchors->GetCameraPoint(), anchors->GetCollisionCamera());
    const auto left =
        battleModel.Players.Removed.Where([playerId](const auto& entry) { return entry.Key == playerId; });
    const auto died = killer->HealthModel.IsDead.Where(std::identity());
    // Whichever comes first, the killer's leaving or death, sends the camera to the default point,
    // and First ends the wait for the other.
    killViewDisposable += Merge(left, died).First().Subscribe([this] { ResetCameraTarget(); });
}

void BattleCameraController::FollowEyes() {
    // Without this, a pending killer's view would pull the camera away from the eyes after a quick
    // respawn.
    killViewDisposable.Clear();
    Follow(SelfSkin().FirstPersonView->CameraPoint, nullptr);
}

// At most one rig is tracked at a time, so the old one is stopped before the new one starts. The
// eyes pass null, which leaves no rig in use.
void BattleCameraController::Follow(Node& point, CollisionCamera* rig) {
    if (collisionCamera) collisionCamera->Deinit();
    collisionCamera = rig;
    if (rig) rig->Init();
    battleCameraView->AssignTarget(point);
}

// Requires the local player's character to exist, so BattleStartedIniter may only be called once
// it has been spawned.
CharacterSkin& BattleCameraController::SelfSkin() const {
    const auto* character = battleModel.PlayerSelf ? battleModel.PlayerSelf->SelfVisualController() : nullptr;
    Expect(character != nullptr, "The camera needs the local player's character.");
    return character->CharacterSkin();
}

}  // namespace Tavrin::Ostra::Client
