/*
 * Plays small hand-made clips through an Animator and reads the outcome from the positions and
 * rotations of two nodes. Each animator test loads a JSON controller with Use, sets parameters or
 * triggers, and then steps the loop, since the pose is checked only after a step. Events reach the
 * tests through a subscription. The curve test at the end stands apart and needs neither nodes nor
 * a loop.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_set.h"
#include "engine/animation/curve.h"
#include "engine/data/json_value.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/loop_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two nodes, Legs and Torso above it, whose x tells which clip plays and whose z how far it has got.
class AnimatorTest : public LoopTest {
protected:
    // Every moving clip holds its own x from start to end: 1, 2, 4, 8 or 16. An x between these
    // values therefore reveals a blend, and an exact one shows that a single clip has full weight.
    static std::shared_ptr<ClipSet> MakeClips() {
        using enum AnimationChannel::Property;
        auto clips = std::make_shared<ClipSet>();
        clips->Nodes = {{"Legs", std::nullopt}, {"Torso", 0}};
        clips->Channels = {{0, Position, Vec4(0)}, {1, Position, Vec4(0)}, {1, Rotation, {0, 0, 0, 1}}};
        for (const auto& [name, x] :
             {std::pair{"idle", 1}, {"walk", 2}, {"strafe", 4}, {"throw", 8}, {"gun_draw", 16}}) {
            const std::vector<Vec4> keys{{x, 0, 0, 1}, {x, 0, 1, 1}};
            clips->Clips.push_back({name, 1, {{0, keys}, {1, keys}}});
        }
        // Channel 2 is the rotation of Torso, so this clip leaves Legs alone. With one key it
        // gives 40 degrees at whatever time it is sampled.
        const Quat turn = Euler(0, 40, 0);
        clips->Clips.push_back({"turn", 0, {{2, {{turn.x, turn.y, turn.z, turn.w}}}}});
        return clips;
    }

    // Doubled braces come out of fmt as single ones, while the layers are inserted as they are and
    // need no doubling. Each controller gets the same parameters, so a test may swap controllers
    // and still set "Speed". The name kind turns "{kind}_draw" into gun_draw for Weapon 2 and
    // knife_draw for 1, and MakeClips has only the first.
    void Use(std::string_view layers) {
        animator.SetController(Json::Parse(fmt::format(R"({{
            "parameters": {{"X": 0, "Y": 0, "Speed": 1, "Weapon": -1, "Stunned": false, "Throw": "trigger"}},
            "names": {{"kind": {{"parameter": "Weapon", "values": {{"1": "knife", "2": "gun"}}}}}},
            "layers": {}}})",
                                                       layers)));
    }

    // These three are initialised in the order of declaration, and each needs the one before. The
    // handles go in the order of ClipSet::Nodes, where index 0 is Legs and 1 is Torso.
    Node& legs = Stage::ActiveScene().AddChild("Legs");
    Node& torso = legs.AddChild("Torso");
    Animator& animator = legs.Add<Animator>(MakeClips(), std::vector<Handle<Node>>{legs, torso});
};

TEST_F(AnimatorTest, BlendsBetweenPointsAndHoldsTheNearestBeyondThem) {
    Use(R"([{"states": [{"motion": {"blend": ["X", "Y"], "points": [[0,0,"idle"], [0,1,"walk"], [1,0,"strafe"]]}}]}])");
    // Halfway from idle to walk, x is (1 + 2) / 2 = 1.5. At (9, 0) the pose stays that of strafe,
    // the nearest point, and at (-3, -3) that of idle.
    for (const auto& [at, expected] : {std::pair{Vec2(0, 0), 1.F},
                                       {Vec2(0, 1), 2.F},
                                       {Vec2(0, 0.5F), 1.5F},
                                       {Vec2(9, 0), 4.F},
                                       {Vec2(-3, -3), 1.F}}) {
        animator.SetFloat("X", at.x);
        animator.SetFloat("Y", at.y);
        Step();
        EXPECT_NEAR(legs.LocalPosition().x, expected, 1e-4) << at.x << ", " << at.y;
    }
}

TEST_F(AnimatorTest, AOneShotCoversItsMaskRaisesItsEventOnceAndFadesOut) {
    Use(R"([{"states": [{"motion": "idle"}]},
            {"mask": ["Torso"], "states": [{"trigger": "Throw", "motion": "throw", "speed": "Speed",
                                            "events": {"Start": 0, "Release": 0.5, "End": 1}}]}])");
    std::vector<std::string> events;
    const Subscription listening =
        animator.EventRaised.Subscribe([&](const std::string& name) { events.push_back(name); });

    // The trigger is set while the node is switched off and has to be still waiting when it comes
    // back on.
    legs.SetActive(false);
    animator.SetFloat("Speed", 2);
    animator.SetTrigger("Throw");
    Step(5);
    legs.SetActive(true);
    // At speed 2, 200 ms cover 0.4 of the one-second clip, which is past Start at 0 but short of
    // Release at 0.5.
    StepFor(200ms);
    EXPECT_THAT(events, ElementsAre("Start"));
    // Legs is outside the mask and keeps idle's 1, while Torso shows the whole 8 of the throw.
    EXPECT_FLOAT_EQ(legs.LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(torso.LocalPosition().x, 8);

    // The clip is over well within this time, which also leaves room for the fade, so Torso is
    // back at exactly 1.
    StepFor(600ms);
    EXPECT_THAT(events, ElementsAre("Start", "Release", "End"));
    EXPECT_FLOAT_EQ(torso.LocalPosition().x, 1);
}

TEST_F(AnimatorTest, OneShotsYieldToNewerOnesAndToStatesAboveButNotToMissingClips) {
    Use(R"([{"states": [{"name": "stunned", "when": {"Stunned": true}, "motion": "walk"},
                        {"name": "throw", "trigger": "Throw", "motion": "throw"},
                        {"name": "draw", "changed": "Weapon", "motion": "{kind}_draw"},
                        {"name": "idle", "motion": "idle"}]}])");
    // Both one-shots become due in the same step, and the one listed first wins.
    animator.SetTrigger("Throw");
    animator.SetInteger("Weapon", 2);
    Step();
    EXPECT_TRUE(animator.IsPlaying("throw"));

    // Weapon 1 asks for knife_draw, which no clip provides, so the throw goes on undisturbed.
    animator.SetInteger("Weapon", 1);
    Step();
    EXPECT_TRUE(animator.IsPlaying("throw"));
    // Now gun_draw exists. Being newer, it replaces the throw although it is listed below it.
    animator.SetInteger("Weapon", 2);
    Step();
    EXPECT_TRUE(animator.IsPlaying("draw"));
    animator.SetBool("Stunned", true);
    Step();
    EXPECT_TRUE(animator.IsPlaying("stunned"));

    // Resetting also clears Stunned; otherwise walk would show an x of 2 here.
    animator.Reset();
    Step();
    EXPECT_EQ(animator.GetInteger("Weapon"), -1);
    EXPECT_FLOAT_EQ(legs.LocalPosition().x, 1);
}

// The base layer turns Torso by 40 degrees and the additive one adds half of 40, which makes 60.
TEST_F(AnimatorTest, AnAdditiveLayerTurnsOnTopOfThePoseByItsWeight) {
    Use(R"([{"states": [{"motion": "turn"}]}, {"additive": true, "weight": "X", "states": [{"motion": "turn"}]}])");
    animator.SetFloat("X", 0.5F);
    Step();
    EXPECT_NEAR(EulerAngles(torso.LocalRotation()).y, 60, 0.1);
}

TEST_F(AnimatorTest, SurvivesStoppedTimeWildSpeedsAndAResetFromItsOwnEvent) {
    Use(R"([{"states": [{"motion": "walk", "speed": "Speed", "events": {"A": 0.1, "B": 0.1}}]}])");
    // Both events lie at 0.1, so the handler can replace the controller while the second event of
    // the old one is still due.
    const Subscription listening =
        animator.EventRaised.Subscribe([&] { Use(R"([{"states": [{"motion": "idle"}]}])"); });
    // A step of no length must not lead to a division by zero.
    loop.Step(0s);
    for (const float speed : {std::numeric_limits<float>::infinity(), -3.F, 1e30F}) {
        animator.SetFloat("Speed", speed);
        Step(3);
        EXPECT_TRUE(IsFinite(legs.LocalPosition()));
    }
}

TEST_F(AnimatorTest, NamesWhatAControllerGetsWrong) {
    // Neither a clip, a parameter nor a node has these names. The error has to come out of loading
    // the controller, before anything plays, and has to quote the name.
    for (const auto& [layers, culprit] : {std::pair{R"([{"states": [{"motion": "dance"}]}])", "dance"},
                                          {R"([{"states": [{"motion": "idle", "speed": "Pace"}]}])", "Pace"},
                                          {R"([{"mask": ["Tail"]}])", "Tail"}}) {
        EXPECT_THAT([&] { Use(layers); }, ThrowsMessage<std::runtime_error>(HasSubstr(culprit)));
    }
}

// Keys are pairs of time and value. At 2.5, halfway from 10 to 4, the value is 7. Looping repeats
// the span from 1 to 3, so 5.5 less two periods of 2 is 1.5, as is -0.5 plus one period, and both
// give 5.
TEST(Curve, ClampsOrLoopsOutsideItsKeys) {
    const Json keys = Json::Parse("[[1, 0], [2, 10], [3, 4]]");
    EXPECT_FLOAT_EQ(Curve::Read(keys, Curve::Wrap::Clamp).Evaluate(2.5F), 7);
    EXPECT_FLOAT_EQ(Curve::Read(keys, Curve::Wrap::Clamp).Evaluate(9), 4);
    EXPECT_FLOAT_EQ(Curve::Read(keys, Curve::Wrap::Loop).Evaluate(5.5F), 5);
    EXPECT_FLOAT_EQ(Curve::Read(keys, Curve::Wrap::Loop).Evaluate(-0.5F), 5);
}

}  // namespace
}  // namespace engine
