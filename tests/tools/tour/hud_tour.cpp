// The HUD in each of its states and modes, the tutorial's hints, and the windows of a battle.
#include "client/app/states/tutorial_state.h"
#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_flow/match/ctp_point_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_hud/battle_hud_controller.h"
#include "client/battle_hud/windows/battle_window_models.h"
#include "client/battle_hud/windows/battle_windows.h"
#include "client/battle_hud/windows/statistics_windows.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/system_battle_config.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_package.h"
#include "client/ui_shared/front_door/service_windows.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "tests/support/staged_battle.h"
#include "tests/support/thumbs.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::TryFindShown;

// Plays the tutorial from its first hint to its end, because a later hint comes only after the
// earlier task is done: look around, walk the way points, shoot the targets.
TEST_P(Tour, TutorialHud) {
    StartAsNewPlayer();
    WaitFor("the first hint", [] { return TryFindShown("tutorialLookAround") && !TopWindow(); });
    // The cast is unchecked, so it has to follow the wait above, which shows that the tutorial is
    // the state now running.
    const TutorialModel& model = *static_cast<TutorialState&>(*Machine().CurrentState()).Model();
    Thumbs thumbs(model.PlayerSelf);
    StepFor(1s);
    Photograph("hud_tutorial_look");

    // The predicate also acts: it turns the view again at each poll, until the tutorial has seen
    // enough looking and brings out the stick.
    WaitFor("the stick", [&] {
        thumbs.LookAt({3, 1.6F, 10});
        return TryFindShown("move") != nullptr;
    });
    StepFor(1500ms);
    Photograph("hud_tutorial_move");
    for (const auto& wayPoint : Stage::Find<BattleGeometryContainerTutorial>()->WayPoints) {
        // A way point goes live when its turn comes and stops being live once reached. Waiting for
        // both keeps the walk in step with the tutorial.
        WaitFor("a way point", [&] { return wayPoint->IsLive(); });
        if (wayPoint == Stage::Find<BattleGeometryContainerTutorial>()->WayPoints[1]) {
            StepFor(500ms);
            Photograph("hud_tutorial_second_marker");
        }
        WaitFor("a way point to be reached", [&] {
            thumbs.WalkTo(wayPoint->GetNode().Position());
            return !wayPoint->IsLive();
        });
    }
    // Ends the walk before the player's position is read below, since the turn away is worked out
    // from it.
    thumbs.LiftLeft();
    // Turned away from the range: each target has its arrow at the edge, apart from the others'.
    const Vec3 body = model.PlayerSelf->RootObject()->Position();
    const Vec3 toward = model.EnemyPlayers[0]->PlayerVisualDataProvider()->GetAimTrigger().Position() - body;
    // Swapping x and z and negating one is a quarter turn on the ground: a target at x 0, z 10
    // from the player gives a point at x 10, z 0, so the targets end up to the side of the view.
    const Vec3 aside = body + Vec3(toward.z, 1.6F, -toward.x);
    int frames = 0;
    // Ends on the 91st poll, which gives the view that many small turns to come round.
    WaitFor("the turn away", [&] {
        thumbs.LookAt(aside);
        return ++frames > 90;
    });
    StepFor(500ms);
    Photograph("hud_tutorial_targets_aside");
    for (const auto& target : model.EnemyPlayers) {
        // Keeps the sight on the target until its health is at or below the given share: with a
        // maximum of 100, 0.6 waits for 60 or less and 0 waits for none left. No fire button is
        // pressed here; holding the aim is all that this loop does.
        const auto aimUntil = [&](float healthShare) {
            WaitFor("hits", [&] {
                thumbs.LookAt(target->PlayerVisualDataProvider()->GetAimTrigger().Position());
                const PlayerHealthModel& health = target->HealthModel;
                return static_cast<float>(health.Health.Get()) <=
                       healthShare * static_cast<float>(health.MaxHealth.Get());
            });
        };
        aimUntil(0.6F);
        // Taken between the two calls, when the second target has been hurt but not yet brought
        // down to zero.
        if (target == model.EnemyPlayers[1]) Photograph("hud_tutorial_targets");
        aimUntil(0);
    }
    StepFor(1500ms);
    Photograph("hud_tutorial_completed");
}

TEST_P(Tour, BattleHud) {
    StagedBattle stage(*this);
    const BattleModel& model = *stage.Battle.Model;
    stage.Hold(model.FriendlyPlayers[0], {-2.5F, 7});
    stage.Hold(model.EnemyPlayers[1], {0, 6});
    Thumbs thumbs(stage.Self);
    // Brings the sight onto the enemy before the first shot. Nothing aims after this, so the enemy
    // has to be held in place until the kill.
    for (int frame = 0; frame < 45; ++frame) {
        thumbs.LookAt(model.EnemyPlayers[1]->PlayerVisualDataProvider()->GetAimTrigger().Position());
        Step();
    }
    // Held down through the picture and on to the kill, so the HUD is seen while firing.
    finger.Press("shootButton");
    Step(12);
    Photograph("hud_alive");
    WaitFor("a kill", [&] { return model.EnemyPlayers[1]->HealthModel.IsDead.Get(); });
    finger.Lift();
    StepFor(1300ms);
    Photograph("hud_kill");

    // One gesture: the press opens the list, the finger slides to the second entry, and lifting it
    // makes the choice. A tap would be over before the list could be pictured.
    finger.Press("activator");
    Step(8);
    finger.MoveTo(Testing::FindShown("entries").Children()[1]->ScreenRect().Center());
    Photograph("hud_picking_weapon");
    finger.Lift();
    StepFor(1s);
    finger.Tap("scopeTrigger");
    StepFor(700ms);
    Photograph("hud_scoped");
    // Leaves the scope again, so the pictures that follow show the plain HUD.
    finger.Tap("scopeTrigger");
    StepFor(700ms);

    // Two mates far off, one just behind the other: the farther name fades.
    stage.Hold(model.FriendlyPlayers[1], {1.5F, 30});
    stage.Hold(model.FriendlyPlayers[2], {1.8F, 34});
    StepFor(1s);
    Photograph("hud_crowded_plates");

    // The names of the keys appear with the first one that is used.
    finger.TapKey(Key::W);
    System<UserLocalSettingsSystem>().AutoShooting.Set(true);
    stage.Wound(12);
    Step(10);
    Photograph("hud_hurt");

    // Set before the death, so the screens after it find a known sum.
    stage.Self->MetaPackage->GoldAmount.Set(100);
    stage.Kill();
    StepFor(2500ms);
    Photograph("hud_dead");
    finger.Tap("medkitButton");
    Step(3);
    Photograph("hud_bank");
}

// No battle on this device is played in these modes, so a second HUD is given their models.
TEST_P(Tour, ModeHuds) {
    StagedBattle stage(*this);
    RoomBattle& battle = stage.Battle;
    BattleHUDController& hud = *Stage::Find<BattleHUDController>();
    // Hidden and not removed, as the staged battle goes on beneath; otherwise two HUDs would lie
    // over each other in the pictures.
    hud.Root().SetActive(false);
    const SystemBattleConfig config;
    // Gives a model a HUD of its own for one picture and takes it down again, Deinit before the
    // node is removed. `over` runs while that HUD is still up, for windows that belong on top of
    // it; left out, it is empty and skipped.
    const auto show = [&](BattleModel& model, BattleMatchController& match, const std::string& name,
                          const std::function<void()>& over = {}) {
        model.Room.Timeleft.Set(214);
        auto& other = BattleHUDController::Create(Stage::ActiveScene());
        other.Init(Machine(), model, *battle.Gateway, *Stage::Find<BattleCamera>(), match, config, *battle.Streams);
        StepFor(1s);
        Photograph(name);
        if (over) over();
        other.Deinit();
        other.Root().Remove();
    };

    // The same fighters, each for himself; the deathmatch's tables are called up over its own HUD.
    BattleModelSDM solo;
    solo.AddPlayerSelf(stage.Self);
    // The fighters are shared with the staged battle, not made anew, and here the mates count as
    // enemies too. That is why they are put back on their team before the next mode.
    for (const auto& fighter : battle.Model->OtherPlayers) solo.AddPlayerOther(fighter);
    stage.Self->Level = 20;
    solo.EnemyPlayers[0]->Index = 7;
    // Some way into the fight, the player third.
    const auto score = [](PlayerModelBase& fighter, int kills, int deaths) {
        fighter.StatisticsModel.Kills.Set(kills);
        fighter.StatisticsModel.Deaths.Set(deaths);
        // A hundred for a kill and 25 more for every third one: 6 kills give 600 + 25 * 2 = 650.
        fighter.StatisticsModel.Points.Set(100 * kills + 25 * (kills / 3));
    };
    score(*stage.Self, 6, 3);
    for (int rank = 0; rank < solo.EnemyPlayers.Count(); ++rank) {
        // Kills by rank run 9, 8, 6, 5 and on down by one, and stop at zero from rank 8, so just
        // two fighters have more than the player's 6. Deaths repeat as 2, 5, 3, 6, 4.
        score(*solo.EnemyPlayers[rank], std::max(0, (rank < 2 ? 9 : 8) - rank), 2 + (rank * 3) % 5);
    }
    show(solo, *battle.Match, "hud_solo_deathmatch", [&] {
        UISystem& windows = UISystem::Instance();
        windows.Open<UIBattleStatisticsWindow>(solo, *battle.Gateway);
        Photograph(UIBattleStatisticsWindow::Id);
        windows.CloseWindow(UIBattleStatisticsWindow::Id);
        // Its time ran out.
        solo.Room.Timeleft.Set(0);
        // Lets the HUD take in the spent clock before the final table opens over it.
        Step(2);
        windows.Open<UIBattleFinishedStatisticsWindow>(solo, *battle.Gateway, BattleFinishedEventArgs{});
        Photograph(UIBattleFinishedStatisticsWindow::Id);
        windows.CloseWindow(UIBattleFinishedStatisticsWindow::Id);
    });
    // On their team again for the next mode.
    for (const auto& mate : battle.Model->FriendlyPlayers) mate->IsEnemy = false;

    BattleModelCTP capture;
    capture.PlayerSelf = stage.Self;
    BattleMatchCTPController match;
    match.Init(capture, battle.Location->GetGeometryContainer(BattleModeType::CTP), *battle.Gateway);
    // Put in by hand after Init, as no match is played on this model: the two tasks stand at 62
    // and 35, and the point is held by one team while being challenged.
    capture.Tasks[0].Count.Set(62);
    capture.Tasks[1].Count.Set(35);
    capture.Point.Team.Set(TeamType::TeamA);
    capture.Point.CapturedPoints.Set(70);
    capture.Point.Challenge.Set(true);
    show(capture, match, "hud_capture_the_point");
    // Only after `show` has taken its HUD down, so no HUD is left drawing on geometry that is
    // being closed.
    match.BattleGeometryContainerCTP->Deinit();
}

TEST_P(Tour, BattleWindows) {
    StartInLobby();
    RequestBattle();
    Photograph(UIWindowId::BattleLoadingWindow);
    WaitFor("the countdown", [] { return TopWindow() == UIWindowId::BattleStart; });
    Photograph(UIWindowId::BattleStart);
    WaitFor("the fight", [] { return !TopWindow(); });
    RoomBattle& battle = *CurrentBattle(*this);
    BattleModel& model = *battle.Model;
    {
        // The pilot plays only inside this block. It has to be gone before the menu is used, or it
        // would go on steering the player.
        const Autopilot pilot(battle);
        StepFor(40s);
    }
    // The pilot's last movement could otherwise carry on while the menu and the tables are
    // pictured.
    StandStill(*model.PlayerSelf);
    finger.Tap("menuButton");
    Photograph(UIWindowId::BattleMenuWindow);
    // As a member of a group of two asks it.
    battle.Streams->GroupSize = 2;
    finger.Tap("leaveButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    Photograph("InfoMessageWindow_leaveGroupBattle");
    finger.Tap("negativeButton");
    Step(2);
    finger.Tap("closeButton");
    Step(2);
    finger.Tap("statisticsButton");
    Photograph(UIWindowId::BattleTDMStatisticsWindow);

    // This belongs to battles on a room server.
    UISystem::Instance().Open<UIBattleEnternetError>();
    Photograph(UIBattleEnternetError::Id);
    UISystem::Instance().CloseWindow(UIBattleEnternetError::Id);

    // The player is idle from here and the match runs out by itself, so the limit has to cover all
    // that is left of it after the pilot's 40 seconds.
    WaitFor("the end", [&] { return model.Room.HasBattleFinished.Get(); }, 310s);
    StepFor(6s);
    Photograph(UIWindowId::BattleFinishedTDMStatisticsWindow);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
