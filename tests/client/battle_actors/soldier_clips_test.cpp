/*
 * Plays the soldier's animator controllers on a hand-driven loop and checks what shows on the
 * figure. Each test spawns a model into the active scene, sets animator parameters, and lets
 * simulated time pass through Run before it reads events or node poses. Nothing moves between two
 * calls of Run, so parameters set together reach the controller in the same frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/reactive/loop.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class SoldierClips : public testing::Test {
protected:
    Animator& Spawn(const std::string& name) {
        Animator& animator = InstantiateModel("models/figure/" + name, Stage::ActiveScene()).Require<Animator>();
        animator.LoadController("animators/" + name);
        return animator;
    }

    void Run(Duration time) {
        // Time goes in whole steps of 10 ms, so an uneven amount is rounded up: 25 ms makes three
        // steps.
        for (; time > Duration::zero(); time -= 10ms) loop.Step(10ms);
    }

    Loop loop;
};

TEST_F(SoldierClips, TheGrenadeLeavesTheHandOnceAlthoughTheWeaponIsPutAwayInTheSameFrame) {
    Animator& arms = Spawn("soldier_fp");
    int thrown = 0;
    const auto counting =
        arms.EventRaised.Subscribe([&](const std::string& name) { thrown += name == "OnThrowGrenade"; });
    arms.SetInteger("WeaponId", 8);
    arms.SetBool("Reload", true);
    Run(200ms);

    arms.SetTrigger("ThrowGrenade");
    // No step separates the throw from the switch to -1 and the reset, so the event must survive a
    // change of state and still not be raised twice.
    arms.SetInteger("WeaponId", -1);
    arms.SetTrigger("ResetWeapons");
    Run(900ms);
    EXPECT_EQ(thrown, 1);
}

TEST_F(SoldierClips, EveryFirearmDrawsAndThenAimsDownTheMiddleOfTheView) {
    Animator& arms = Spawn("soldier_fp");
    const Node& muzzle = arms.GetNode().Require("Flash");
    arms.SetBool("Scope", true);
    for (int weaponId = 2; weaponId <= 15; ++weaponId) {
        SCOPED_TRACE(weaponId);
        arms.SetInteger("WeaponId", weaponId);
        Run(100ms);
        EXPECT_TRUE(arms.IsPlaying("draw"));
        Run(1200ms);
        EXPECT_NEAR(muzzle.Position().x, 0, 0.001);
        EXPECT_GT(muzzle.Position().z, 0.4);
    }
}

TEST_F(SoldierClips, TheBarrelFollowsTheLookAngleWhateverTheLegsDo) {
    Animator& body = Spawn("soldier_tp");
    const Node& weapon = body.GetNode().Require("WeaponR");
    body.SetInteger("WeaponType", 5);
    body.SetFloat("MoveSide", 1);
    for (const float pitch : {-60.F, -15.F, 0.F, 45.F}) {
        body.SetFloat("vert", pitch);
        body.SetBool("Crouch", pitch < 0);
        Run(700ms);
        // Positive pitch looks down: 45 gives (0, -0.71, 0.71) and -60 gives (0, 0.87, 0.5). A dot
        // product above cos 3° keeps the barrel within three degrees of that line.
        const Vec3 look(0, -std::sin(glm::radians(pitch)), std::cos(glm::radians(pitch)));
        EXPECT_GT(glm::dot(weapon.Forward(), look), std::cos(glm::radians(3.F))) << pitch;
    }
}

}  // namespace
}  // namespace engine
