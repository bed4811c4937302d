/*
 * Checks what the player sees of characters and weapons: arms, soldiers, cameras, muzzle flashes,
 * trails and the turning preview. Most tests take a figure from the studio, set values or emit
 * signals on its CharacterSkin as the game logic would, step the loop, and read the result from
 * the animator or from the positions of nodes. There is no battle or player model here, so the
 * skin is the one way in. Time matters throughout, because the views follow the skin over several
 * frames.
 */
#include <gmock/gmock.h>

#include "client/battle_actors/model_utilities/rotator_control.h"
#include "client/battle_actors/presentation/character_animator.h"
#include "client/battle_actors/presentation/collision_camera.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/battle_actors/weapons/effect_pools.h"
#include "client/battle_actors/weapons/weapon_view.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/studio.h"

namespace Tavrin::Ostra::Client {
namespace {

class PresentationTest : public LoopTest {
protected:
    // The top of this floor is at height 0, where the figures stand and the ragdoll comes to rest.
    PresentationTest() { AddBlock({0, -0.5F, 0}, {60, 1, 60}); }

    // Takes a centre and a size, not two corners.
    static void AddBlock(Vec3 center, Vec3 size) {
        Stage::ActiveScene().AddChild("Block").Add<Collider>(Shape::Box(size, center));
    }

    // The ray starts 5 in front of the point and runs 10 back through it, so a hit zone anywhere
    // on that line counts. The mask leaves out blocks and other layers.
    static bool CanBeHitAt(Vec3 point) {
        return Physics::Raycast(point + Axis::Forward * 5.F, -Axis::Forward, 10, MaskOf(Layers::HitZone)).has_value();
    }

    Studio studio;
};

TEST_F(PresentationTest, LookDeltasAreClampedInTheSkinAndFollowedMoreSlowlyToTheRight) {
    CharacterSkin& right = studio.AddArms({}, 0);
    CharacterSkin& left = studio.AddArms({}, 0);
    right.LookHorizontalDelta.Set(7);
    left.LookHorizontalDelta.Set(-9);
    // One single frame of 100 ms, on which the numbers below depend: of the 5 to cover, the
    // animator has done 1 to the right and 2.5 to the left.
    loop.Step(100ms);

    EXPECT_EQ(right.LookHorizontalDelta.Get(), 5);
    EXPECT_EQ(left.LookHorizontalDelta.Get(), -5);
    EXPECT_FLOAT_EQ(right.FirstPersonView->GetNode().Require<Animator>().GetFloat("LookHorizontalDelta"), 1);
    EXPECT_FLOAT_EQ(left.FirstPersonView->GetNode().Require<Animator>().GetFloat("LookHorizontalDelta"), -2.5F);
}

TEST_F(PresentationTest, TheEyeSinksForACrouchAndTurnsBackHalfway) {
    CharacterSkin& skin = studio.AddArms({}, 0);
    const Node& eye = skin.FirstPersonView->CameraPoint;
    skin.Crouch.Set(true);
    StepFor(2s);
    EXPECT_NEAR(eye.Position().y, 0.9, 0.01);

    skin.Crouch.Set(false);
    // Five frames are too few to stand up, so the new crouch starts from halfway. It must end at
    // the same height as a full one and not sink by the same amount again.
    Step(5);
    skin.Crouch.Set(true);
    StepFor(2s);
    EXPECT_NEAR(eye.Position().y, 0.9, 0.01);
}

TEST_F(PresentationTest, TheThrowReleasesOnceAndInTimeThoughTheWeaponIsPutAwayInTheSameFrame) {
    CharacterSkin& skin = studio.AddArms({}, 0);
    studio.Arm(skin, "hornet");
    Step(5);
    int releases = 0;
    const Subscription listening =
        skin.FirstPersonView->CharacterAnimator().OnThrowGrenadeCommand.Subscribe([&] { ++releases; });

    // No frame passes between the throw and the putting away, so the view meets them together. The
    // reset must neither cut the throw short nor make it release again later.
    skin.ThrowGrenade.Emit();
    skin.WeaponId.Set(-1);
    skin.WeaponType.Set(-1);
    skin.ResetWeapons.Emit();
    StepFor(900ms);
    EXPECT_EQ(releases, 1);
    StepFor(3s);
    EXPECT_EQ(releases, 1);
}

TEST_F(PresentationTest, LivesLeaveNothingBehindInAView) {
    CharacterSkin& skin = studio.AddArms({}, 0);
    // Counted before the first life ends: bones of an old weapon or body left in the list would
    // show as a larger number after the revival.
    const std::size_t bones = skin.FirstPersonView->WeaponBones.size();
    skin.FirstPersonView->Deinit();
    EXPECT_FALSE(skin.SingleShoot.HasSubscribers());
    studio.Revive(skin);
    EXPECT_EQ(skin.FirstPersonView->WeaponBones.size(), bones);
}

TEST_F(PresentationTest, AKilledSoldierFallsWithTheShotAndStandsWholeAgainAtRespawn) {
    CharacterSkin& skin = studio.AddSoldier({}, 0);
    ThirdPersonView& view = *skin.ThirdPersonView;
    studio.Arm(skin, "hornet");
    skin.ForwardMove.Set(1);
    StepFor(500ms);
    EXPECT_TRUE(CanBeHitAt({0, 1.2F, 0}));

    // The view is shut down before the body falls. Once both calls are done, the skin holds no
    // weapon or movement and the hit zones no longer answer, without waiting for a frame.
    view.Deinit();
    view.StartRagdoll({0, 1.3F, 0}, {40, 0, 0});
    EXPECT_EQ(skin.WeaponId.Get(), -1);
    EXPECT_EQ(skin.ForwardMove.Get(), 0);
    EXPECT_FALSE(CanBeHitAt({0, 1.2F, 0}));
    StepFor(3s);
    EXPECT_THAT(view.Head.Position().y, testing::AllOf(testing::Gt(-0.1), testing::Lt(0.6)));
    // The push was along +x, so the spine must have moved that way, but not have flown off.
    EXPECT_THAT(view.Spine.Position().x, testing::AllOf(testing::Gt(0.2), testing::Lt(3)));

    studio.Revive(skin);
    // A new soldier in the same place and pose, so the bones can be compared directly in world
    // positions.
    const CharacterSkin& fresh = studio.AddSoldier({}, 0);
    Step();
    for (const char* bone : {"HeadTop", "HandL", "FootR"}) {
        EXPECT_LT(glm::distance(view.GetNode().Require(bone).Position(), fresh.GetNode().Require(bone).Position()),
                  0.05);
    }
    EXPECT_TRUE(CanBeHitAt({0, 1.2F, 0}));
}

TEST_F(PresentationTest, TheKillCameraSettlesBehindTheBodyAndInFrontOfAWall) {
    ThirdPersonView& view = *studio.AddSoldier({}, 90).ThirdPersonView;
    view.CollisionCamera.Init();
    StepFor(3s);
    // Turned by 90, the soldier faces +x, so behind it means a negative x.
    EXPECT_LT(view.CameraPoint.Position().x, -2);
    EXPECT_LT(Angle(view.CameraPoint.Forward(), view.Spine.Position() - view.CameraPoint.Position()), 5);

    AddBlock({-2, 2, 0}, {1, 8, 20});
    StepFor(3s);
    // The wall is 1 thick around x = -2, so its near face is at -1.5 and the camera stops half a
    // unit before it.
    EXPECT_NEAR(view.CameraPoint.Position().x, -1, 0.01);
}

TEST_F(PresentationTest, AFirstPersonWeaponShootsFromTheMuzzleInTheHands) {
    // Away from the origin and turned, so that a flash left at the origin or placed without the
    // arms' rotation would miss the muzzle.
    CharacterSkin& skin = studio.AddArms({10, 0, 0}, 90);
    auto& weapon = dynamic_cast<WeaponRangeFpView&>(studio.Arm(skin, "lancer"));
    StepFor(2s);
    const auto flash = [&](const char* name) { return &weapon.GetNode().Require(name).Require<ParticleSystem>(); };
    EXPECT_LT(glm::distance(flash("gunFlash")->GetNode().Position(),
                            skin.FirstPersonView->WeaponRoot.Require("Flash").Position()),
              1e-3);
    // The weapon's mesh must hang on the bones in the hands, or it would not move with them.
    EXPECT_TRUE(weapon.GetNode().Require<SkinnedMeshRenderer>().RootBone->IsUnder(skin.FirstPersonView->WeaponRoot));

    weapon.SetScope(true);
    weapon.Shoot();
    EXPECT_TRUE(flash("gunFlashInScope")->IsPlaying());
    EXPECT_FALSE(flash("gunFlash")->IsPlaying());
}

TEST_F(PresentationTest, ATrailStopsAtItsTargetAndIsUsedAgainAfterTwoSeconds) {
    DynamicTrailPool& pools = studio.Pools.DynamicTrailPool();
    const auto pool = pools.GetOrCreatePool("effects/trail");
    EXPECT_EQ(pools.GetOrCreatePool("effects/trail"), pool);

    TrailController& trail = pool->Rent();
    trail.Play({0, 0, 10}, {0, 1, 0}, LookRotation(Axis::Forward));
    StepFor(1900ms);
    EXPECT_NEAR(trail.GetNode().Position().z, 11, 1.25);
    EXPECT_FALSE(trail.GetNode().Require("Bullet").IsActive());
    // At 1.9 seconds the bullet is hidden but the trail is still rented out; it goes back to the
    // pool only within the next 200 ms.
    EXPECT_EQ(pool->IdleCount(), 0);
    StepFor(200ms);
    // Compares addresses: the pool hands out the same trail and does not build a second one.
    EXPECT_EQ(&pool->Rent(), &trail);
}

TEST_F(PresentationTest, APreviewTiltsOnlySoFarButAlwaysBack) {
    Node& anchor = Stage::ActiveScene().AddChild("Anchor");
    RotatorControl rotator(anchor, anchor.AddChild("Model"));
    for (int drag = 0; drag < 50; ++drag) rotator.Rotate(1, 2);
    // Fifty drags of 1 would tilt by -50, but the tilt stops at -18. The turn has no such limit
    // and reaches 50 times 2.
    EXPECT_NEAR(DeltaAngle(0, EulerAngles(anchor.Rotation()).x), -18, 0.01);
    EXPECT_NEAR(EulerAngles(anchor.Rotation()).y, 100, 0.01);
    rotator.Rotate(-8, 0);
    // From -18 back by 8 is -10. If the surplus up to -50 were remembered, this drag would show no
    // change at all.
    EXPECT_NEAR(DeltaAngle(0, EulerAngles(anchor.Rotation()).x), -10, 0.01);

    anchor.Destroy();
    Step();
    // The anchor and the model under it are gone by now, and a late drag must pass without effect.
    EXPECT_NO_THROW(rotator.Rotate(1, 1));
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
