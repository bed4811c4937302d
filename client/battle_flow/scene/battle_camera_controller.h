// Decides what the battle camera follows: the location's default point, the local player's eyes, its fallen body, and
// then its killer.
#pragma once

#include "common/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class FollowConstraint;
}

namespace Tavrin::Ostra::Client {

class BattleCamera;
class BattleModel;
class BattleSceneHolder;
class CharacterSkin;
class CollisionCamera;
class QualityGraphicsSystem;

// Keeps its node on one point at a time.
class BattleCameraView final : public Component {
public:
    BattleCameraView();

    void Init(Node& point);
    void AssignTarget(Node& target);
    void ResetTarget() { AssignTarget(*defaultPoint); }

private:
    FollowConstraint& parentConstraint;
    Handle<Node> defaultPoint;
};

class BattleCameraController {
public:
    BattleCameraController(BattleModel& battleModel, const BattleSceneHolder& scene);

    void Init(Node& defaultPoint, QualityGraphicsSystem& qualityGraphicsSystem);
    void Deinit();
    // Moves to the local player's eyes.
    void BattleStartedIniter();
    void ResetCameraTarget() { battleCameraView->ResetTarget(); }

private:
    void OnSelfDead(int killerId);
    void KillView(int playerId);
    void FollowEyes();
    void Follow(Node& point, CollisionCamera* rig);
    CharacterSkin& SelfSkin() const;

    BattleModel& battleModel;
    Handle<BattleCameraView> battleCameraView;
    Handle<BattleCamera> battleCamera;
    Handle<CollisionCamera> collisionCamera;
    DisposableGroup killViewDisposable;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
