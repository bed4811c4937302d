// The local player's aim assist, and the point on a character that such aim is drawn to.
#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class BattleCamera;
class BattleModel;
class CharacterRotation;
class CharacterSkin;
class PlayerOtherModel;
class PlayerSelfModel;
struct SystemBattleConfig;

// It searches for an enemy near the view ray and drifts toward it, locks on once the ray is close, and pulls hard when
// the scope is raised. It never turns the view itself: it adds to the targets of the CharacterRotation.
class CharacterAutoAim final : public Component {
public:
    CharacterAutoAim();

    void Init(PlayerSelfModel& playerSelfModel, const BattleModel& battle, BattleCamera& camera,
              const SystemBattleConfig& systemBattleConfig);
    void Deinit();

    void SetRotationJoing(Node& joint) { rotationJoint = joint; }
    // The pull of the scope.
    void ForceAim();

private:
    using Enemy = std::shared_ptr<PlayerOtherModel>;

    void Core();
    void Search();
    void AttachTarget(const Enemy& enemy);
    // False once there is nothing left to pull.
    bool Pull(const PlayerOtherModel& enemy);
    void EndPull();
    void ClearTargets();
    void ClearRotation();

    Enemy FindTarget(float radius) const;
    bool CheckTarget(const PlayerOtherModel& enemy) const;
    float DistanceFromViewRay(const PlayerOtherModel& enemy) const;
    float GetDeltaHorizontal(Vec3 aimPoint, float speed) const;
    float GetDeltaVertical(Vec3 aimPoint, float speed) const;

    CharacterRotation& rotation;
    std::shared_ptr<PlayerSelfModel> player;
    Handle<const BattleModel> battleModel;
    Handle<BattleCamera> battleCamera;
    Handle<Node> rotationJoint;
    LayerMask layerMask = 0;
    Subscription lock;
    DisposableGroup disposable;
};

class CharacterAutoAimTrigger final : public Component {
public:
    CharacterAutoAimTrigger();

    // Makes a node an aim point that the assist's and a grenade's rays can strike.
    static void MakeAimPoint(Node& node);

    Node& Trigger() const { return *trigger; }
    // Puts the trigger in the chest of the third-person body.
    void Init(CharacterSkin& characterSkin);

private:
    Handle<Node> trigger;
};

}  // namespace Tavrin::Ostra::Client
