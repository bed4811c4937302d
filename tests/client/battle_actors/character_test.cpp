/*
 * Plays the local player and the bots through real frames and checks movement, looking, aim
 * assist, step sounds, death and the tutorial's own firing. A test spawns the player, gives input
 * through Control or sets up models and nodes, steps the loop, and then reads positions, models or
 * the referee's notes. Input and poses carry over from one step to the next, so the order of the
 * lines within a test matters. The smoothing test alone needs no world and calls its function
 * directly.
 */
#include "client/battle_actors/character/character_audio.h"
#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/character/character_player_bot.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/battle_actors/roots/tutorial_target_visual_controller.h"
#include "common/content/battle_content.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "tests/client/battle_actors/character_fixture.h"

namespace Tavrin::Ostra::Client {
namespace {

// Brings the yaw to a signed angle around zero, so that 240 reads as -120 and small turns to the
// left compare as small negative numbers.
float Yaw(const Node& node) {
    return DeltaAngle(0, EulerAngles(node.Rotation()).y);
}

TEST_F(CharacterTest, TheStickSetsThePaceAndTheStanceSetsTheAccuracy) {
    Spawn();
    const GamePlayerData& data = GetContent<GameSettingsContentDataCollection>().GamePlayerData();
    const float crouched = 1 - data.crouchDebug;
    const float scoped = 1 - data.scopeDebuff;
    // Pace is a factor on the content's speed. Pushing the stick to 2 sideways or backwards gives
    // only the plain pace of 1, while forwards or diagonally forwards it gives the run. Moving
    // lowers the accuracy from 0.8 to 0.45; crouching and the scope raise it again, even on the
    // move.
    const struct {
        Vec2 Stick;
        bool Crouch;
        bool Scope;
        float Pace;
        float Accuracy;
    } cases[] = {
        {{0, 0.8}, false, false, 0.8, 0.45},
        {{0, 0.95}, false, false, 1, 0.45},
        {{2, 0}, false, false, 1, 0.45},
        {{0, -2}, false, false, 1, 0.45},
        {{0, 2}, false, false, data.runBuff, 0.45},
        {{1.6, 1.6}, false, false, data.runBuff, 0.45},
        {{0, 0}, false, false, 0, 0.8},
        {{0, 1}, true, false, crouched, 0.975},
        {{0, 2}, false, true, scoped, 0.6},
        {{0, 0}, true, true, 0, 1.2},
    };
    for (const auto& each : cases) {
        self->CharacterMovement().Crouch.Set(each.Crouch);
        Gun().TurnScope(each.Scope);
        Control().Move(each.Stick);
        const Vec3 from = Position();
        Step(45);
        // Measured from where the case before left the player. The number printed on failure is
        // the row of the table, counted from 0.
        EXPECT_NEAR(glm::distance(from, Position()), each.Pace * data.speed * 1.04F, 0.02) << &each - cases;
        EXPECT_NEAR(Arsenal().AccuracyMod.Get(), each.Accuracy, 1e-5) << &each - cases;
        // Only the two runBuff rows should run, which relies on the content keeping runBuff above
        // 1.
        EXPECT_EQ(self->CharacterMovement().Run().Get(), each.Pace > 1) << &each - cases;
    }
}

TEST_F(CharacterTest, JumpsOnlyFromTheGroundAndEveryFallStartsAfresh) {
    AddWall({-2, 0, -2}, {2, 3, 2});
    Spawn();
    const auto fallTime = [this] {
        // On top of the block, 0.1 short of its edge at z = 2, so that the stick soon carries the
        // player over it for a drop of 3.
        self->Body().SetPosition({0, 3, 1.9});
        Control().Move({0, 1});
        Step();
        const double start = Time::Now();
        EXPECT_TRUE(StepUntil([this] { return Position().y < 0.01; }));
        return Time::Now() - start;
    };
    const double first = fallTime();
    // Speed kept from the first fall would make the second one shorter.
    EXPECT_NEAR(fallTime(), first, 0.05);

    Control().Move({0, 0});
    Step(2);
    float highest = 0;
    // Jump is asked for in every frame, also in the air. A second jump from there would lift the
    // player well above the height of a single one.
    for (int frame = 0; frame < 35; ++frame) {
        Control().Jump();
        Step();
        highest = std::max(highest, Position().y);
    }
    EXPECT_NEAR(highest, 1.05, 0.1);
    StepFor(1s);
    // While crouched, the same request must leave the player on the ground.
    Control().ToggleCrouch();
    Control().Jump();
    Step(5);
    EXPECT_NEAR(Position().y, 0, 0.01);
}

TEST_F(CharacterTest, LookInputTurnsByTheSensitivityAndStopsAtThePitchLimit) {
    Spawn();
    Control().Rotate({1, 0});
    // A frame of no time right after the input must not lose the turn or upset the smoothing.
    loop.Step(0s);
    StepFor(500ms);
    EXPECT_NEAR(Yaw(self->Body()), 3.915, 0.02);

    settings.Sensitivity.Set(2);
    Control().Rotate({-2, 0});
    StepFor(500ms);
    // The turn adds to the one before: -2 at sensitivity 2 gives -6 degrees, 1.5 for each unit of
    // input times sensitivity, and ends near -2.085.
    EXPECT_NEAR(Yaw(self->Body()), 3.915 - 6, 0.04);

    for (const float direction : {1.0F, -1.0F}) {
        for (int frame = 0; frame < 120; ++frame) {
            // The input switches between 2 and 2.01, so no two frames in a row send the same
            // value. The second direction starts at the first one's limit and has to cross the
            // whole range.
            Control().Rotate({0, direction * (2 + 0.01F * static_cast<float>(frame % 2))});
            Step();
        }
        EXPECT_NEAR(self->CharacterRotation().LookAngle.Get(), 58 * direction, 2);
    }
}

TEST(LookSmoothing, AFrameOfNoTimeChangesNothing) {
    float velocity = 0;
    // The last argument is the frame's time. The exact comparison also catches a division by it,
    // since a NaN equals nothing, and 350 must not come back as -10.
    EXPECT_EQ(SmoothDampAngle(350, 10, velocity, 0.03F, 0), 350);
    EXPECT_EQ(velocity, 0);
}

TEST_F(CharacterTest, ARespawnKeepsTheFacingOfItsSpawnPoint) {
    Spawn();
    Control().Rotate({9, 0});
    // One frame only, so the smoothed turn is still under way when the player dies; the rest of it
    // must not turn the next life away from -120.
    Step();
    Die();
    self->Body().SetPose({5, 0, 5}, Euler(0, -120, 0));
    Respawn();
    EXPECT_NEAR(Yaw(self->Body()), -120, 0.01);
}

TEST_F(CharacterTest, AimAssistLocksOnTheNearestVisibleEnemyAndLetsGoOfOneWhoLeaves) {
    Spawn();
    // Three decoys surround the right answer: a nearer teammate, a nearer enemy behind the wall,
    // and a visible enemy farther off at 25.
    AddBot({0.3, 0, 4}, 0);
    AddBot({-1.5, 0, 6});
    AddWall({-3, 0, 5}, {-0.8, 3, 5.2});
    AddBot({-1, 0, 25});
    const auto near = AddBot({2, 0, 12});
    const PlayerAutoAimModel& aim = player->AutoAimModel;

    Step(2);
    EXPECT_EQ(aim.ApplicantTarget.Get(), near);
    EXPECT_FALSE(aim.IsTarget());
    StepFor(2s);
    EXPECT_EQ(aim.AttachedTarget.Get(), near);
    // The enemy stands 2 to the right and 12 ahead, and atan(2 / 12) is about 9.5 degrees. Without
    // the scope only the yaw is pulled, so the pitch stays exactly 0.
    EXPECT_NEAR(Yaw(self->Body()), 9.5, 0.7);
    EXPECT_EQ(self->CharacterRotation().LookAngle.Get(), 0);

    // The node is fetched while the player is still in the battle. The shared pointer keeps the
    // model alive beyond its removal, so the last check compares with a live object.
    Node& body = *near->RootObject();
    battle->RemovePlayer(near);
    body.Destroy();
    Step(2);
    EXPECT_NE(aim.AttachedTarget.Get(), near);
}

TEST_F(CharacterTest, RaisingTheScopePullsOnBothAxesUntilThePlayerLooksAway) {
    Spawn();
    // A pedestal 3 high with the enemy on top, so that the pull must work upwards as well as to
    // the right.
    AddWall({3, 0, 19}, {5, 3, 21});
    const auto enemy = AddBot({4, 3, 20});
    Step(2);
    EXPECT_FALSE(player->AutoAimModel.ApplicantTarget.Get());

    Gun().ToggleScope();
    StepFor(1s);
    const Vec3 toEnemy = enemy->PlayerVisualDataProvider()->GetAimTrigger().Position() - camera.GetNode().Position();
    EXPECT_LT(Angle(camera.GetNode().Forward(), toEnemy), 0.3);

    Gun().ToggleScope();
    // No frame passes from here on: the scope takes the target at once, and a small turn to the
    // left, away from the enemy, drops it at once.
    LookAt({0, 1.65, 20});
    Gun().ToggleScope();
    EXPECT_TRUE(player->AutoAimModel.IsTarget());
    Control().Rotate({-0.1, 0});
    EXPECT_FALSE(player->AutoAimModel.IsTarget());
}

TEST_F(CharacterTest, AimAssistSurvivesAnEnemyInTheVeryMiddleOfTheLevel) {
    Spawn();
    self->Body().SetPosition({1, 0, -8});
    const auto enemy = AddBot(Vec3(0));
    Node& aimPoint = enemy->PlayerVisualDataProvider()->GetAimTrigger();
    // Taken off the bot so that its animation cannot move the point away from x = 0 and z = 0.
    // Seen from {1, 0, -8}, that is a yaw of atan(-1 / 8), about -7.1 degrees.
    aimPoint.SetParent(scene);
    aimPoint.SetPosition({0, 1.3, 0});
    loop.Step(0s);
    StepFor(1s);
    EXPECT_NEAR(Yaw(self->Body()), -7.1, 0.3);
}

TEST_F(CharacterTest, StepsSoundOfTheMarkedGroundUnderfoot) {
    Spawn();
    Node& plank = scene.AddChild("Plank");
    // The plank lies from z = 2 to z = 4 with its top at 0.1, so the player has to step up onto
    // it. The floor has no marker and therefore reads as None.
    plank.Add<Collider>(Shape::Box({2, 0.2, 2}, {0, 0, 3}));
    plank.Add<AudioSurfaceMarker>(SurfaceAudioType::Wood);
    EXPECT_EQ(self->CharacterAudio().GetSurfaceStandingOn(), SurfaceAudioType::None);
    Control().Move({0, 1});
    ASSERT_TRUE(StepUntil([this] { return Position().z > 3; }));
    EXPECT_EQ(self->CharacterAudio().GetSurfaceStandingOn(), SurfaceAudioType::Wood);
}

TEST_F(CharacterTest, ADeadBotIsHiddenAndThenAsksForOneRespawnUnlessThatIsCalledOff) {
    Spawn();
    std::vector<BotPlayerVisualController*> bots;
    for (const float x : {5.0F, 10.0F, 15.0F}) {
        const auto bot = AddBot({x, 0, -5});
        bot->HealthModel.IsDead.Set(true);
        bots.push_back(bot->VisualControllerAs<BotPlayerVisualController>());
        bots.back()->Die(bots.back()->Body().Position(), Axis::Forward);
    }
    const auto shown = [&](int bot) { return bots[bot]->CharacterSkin().ThirdPersonView->GetNode().IsActive(); };

    // Just before the bodies are hidden. The first bot is left alone, the second loses only its
    // respawn, and the third is shut down and disappears at once.
    StepFor(3900ms);
    bots[1]->CharacterPlayerBot().DisableAutoRespawn();
    bots[2]->ForceDeinit();
    EXPECT_TRUE(shown(0) && shown(1) && !shown(2));
    EXPECT_LT(bots[0]->GetAimTrigger().Position().y, 0.5) << "it has fallen";
    StepFor(1s);
    // At 4.9 seconds the bodies are gone, though nobody has asked for a respawn yet. Calling off
    // the respawn does not stop the hiding.
    EXPECT_FALSE(shown(0) || shown(1));
    EXPECT_EQ(referee.Respawns, 0);
    StepFor(10s);
    EXPECT_EQ(referee.Respawns, 1);
}

TEST_F(CharacterTest, TheTutorialFiresByItselfAtTargetsThatStand) {
    // Must come before Spawn, which binds the player to the battle in place.
    battle = std::make_unique<TutorialModel>();
    Spawn({Smg});
    Node& dummy = InstantiateModel("models/props/target_dummy", scene);
    dummy.SetPose({0, 0, 8}, Euler(0, 180, 0));
    auto& target = dummy.Add<TutorialTargetVisualController>();
    const auto model = std::make_shared<TutorialTargetPlayerModel>();
    model->PlayerId = 1;
    model->HealthModel.IsDead.Set(true);
    model->SetVisualController(target);
    battle->AddPlayerOther(model);
    target.Inject(*model);
    target.Init();

    StepFor(1s);
    EXPECT_TRUE(referee.ShotTimes.empty());
    model->HealthModel.IsDead.Set(false);
    StepFor(2s);
    EXPECT_FALSE(referee.Hits.empty()) << "at eye level, without looking down";
    EXPECT_TRUE(player->AutoAimModel.IsTarget());
    // The firing comes without the player's own setting for it, which is still off.
    EXPECT_FALSE(settings.AutoShooting.Get());

    model->HealthModel.IsDead.Set(true);
    // Forgets the shots of the two seconds before, so that only those after the target's fall
    // count; one of these is still allowed.
    referee.ShotTimes.clear();
    StepFor(1s);
    EXPECT_LE(referee.ShotTimes.size(), 1);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
