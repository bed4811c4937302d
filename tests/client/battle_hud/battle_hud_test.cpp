#include <gmock/gmock.h>

#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_flow/gateway/battle_proxy_system.h"
#include "client/battle_flow/model/events_data.h"
#include "client/battle_hud/controls/movement_and_look.h"
#include "client/core/events/events_system.h"
#include "tests/support/staged_battle.h"
#include "tests/support/thumbs.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

class BattleHud : public GameTest {
protected:
    bool IsFiring() const { return stage.SlotInHand().PlayerDynamicWeaponModel->ShootProp.Get(); }
    const CharacterMovement& Movement() const { return self.SelfVisualController()->CharacterMovement(); }
    WeaponSlotType CurrentSlot() const { return self.WeaponsModel.CurrentSlot.Get(); }
    void WaitForRespawn() {
        WaitFor("the respawn", [&] { return !self.HealthModel.IsDead.Get(); }, 8s);
        StepFor(1500ms);
    }

    StagedBattle stage{*this};
    PlayerSelfModel& self = *stage.Self;
    Input& input = Loop::Service<Input>();
};

TEST_F(BattleHud, TheStickFloatsUnderItsOwnFingerOnly) {
    const auto& view = FindShown("move").GetNode().Require<UIBattleMovementJoystickView>();
    const float unit = FindShown("move/joystick").Scale();
    finger.PressAt({300, 250});
    finger.MoveBy(Vec2(80, 60) * unit);
    EXPECT_LT(glm::distance(view.JoystickAxis.Get(), Vec2(80, 60) / 115.0F), 0.02F);

    Testing::Finger stray([this] { Step(); }, 1);
    stray.PressAt({400, 100});
    stray.Lift();
    finger.MoveTo({300, 600});
    EXPECT_NEAR(view.JoystickAxis.Get().y, 2, 0.01F);
    EXPECT_TRUE(Movement().Run().Get());
    finger.Lift();
    EXPECT_EQ(view.JoystickAxis.Get(), Vec2(0));
}

TEST_F(BattleHud, HeldControlsOutlastADeathAndLetGoDuringOne) {
    Thumbs thumbs(stage.Self);
    thumbs.Push({1, 0});
    finger.Press("shootButton");
    EXPECT_TRUE(IsFiring());
    stage.Kill();
    EXPECT_FALSE(TryFindShown("shootButton"));
    WaitForRespawn();
    EXPECT_TRUE(IsFiring());
    EXPECT_TRUE(Movement().IsMoving().Get());

    stage.Kill();
    Step(2);
    thumbs.LiftBoth();
    finger.Lift();
    WaitForRespawn();
    EXPECT_FALSE(IsFiring());
    EXPECT_FALSE(Movement().IsMoving().Get());
}

TEST_F(BattleHud, ThePickerAndADoubleTapChangeTheWeapon) {
    finger.Press("activator");
    Step(8);
    const std::vector<ui::Element*> entries = FindShown("entries").Children();
    ASSERT_EQ(entries.size(), 3U);
    finger.MoveTo(entries[1]->ScreenRect().Center());
    finger.MoveTo({640, 100});
    finger.Lift();
    EXPECT_EQ(CurrentSlot(), WeaponSlotType::First);

    finger.Press("activator");
    Step(8);
    finger.MoveTo(entries[2]->ScreenRect().Center());
    finger.Lift();
    EXPECT_EQ(CurrentSlot(), WeaponSlotType::Third);
    finger.Tap("look");
    finger.Tap("look");
    EXPECT_EQ(CurrentSlot(), WeaponSlotType::First);
}

TEST_F(BattleHud, KeysWorkTheControlsAndThePointerIsFreeUnderAWindowAndInDeath) {
    finger.TapKey(Key::Digit2);
    EXPECT_EQ(CurrentSlot(), WeaponSlotType::Second);
    finger.TapKey(Key::C);
    EXPECT_TRUE(Movement().Crouch.Get());
    finger.TapKey(Key::Space);
    EXPECT_FALSE(Movement().Crouch.Get());
    for (const Key key : {Key::W, Key::A, Key::Shift}) input.PressKey(key);
    StepFor(1s);
    EXPECT_TRUE(Movement().Run().Get());

    finger.Back();
    WaitForWindow(UIWindowId::BattleMenuWindow);
    EXPECT_FALSE(input.PointerCaptured);
    EXPECT_FALSE(Movement().IsMoving().Get());
    finger.Back();
    Step(2);
    EXPECT_EQ(TopWindow(), std::nullopt);
    EXPECT_TRUE(input.PointerCaptured && Movement().Run().Get());

    stage.Kill();
    Step();
    EXPECT_FALSE(input.PointerCaptured);
}

TEST_F(BattleHud, ASteadyMouseTurnsSteadily) {
    const auto turnOver = [&](int frames) {
        const float before = EulerAngles(self.RootObject()->Rotation()).y;
        for (int frame = 0; frame < frames; ++frame) {
            input.MoveCapturedPointer({10, 0});
            Step();
        }
        return DeltaAngle(before, EulerAngles(self.RootObject()->Rotation()).y);
    };
    turnOver(5);
    const float first = turnOver(10);
    EXPECT_GT(first, 5);
    EXPECT_NEAR(turnOver(10), first, 0.5F);
}

TEST_F(BattleHud, TheBankDialogHoldsTheCountdownAndSells) {
    const int grenades = self.ConsumableItemsModel.Grenade()->AmountInBag.Get();
    stage.Kill();
    Step();
    const std::string secondsLeft = ShownText("indicatorText");
    finger.Tap("grenadeButton");
    StepFor(9s);
    EXPECT_EQ(ShownText("indicatorText"), secondsLeft);
    StepFor(1100ms);
    EXPECT_FALSE(TryFindShown("acceptButton"));

    finger.Tap("grenadeButton");
    finger.Tap("acceptButton");
    WaitFor("the grenade", [&] { return self.ConsumableItemsModel.Grenade()->AmountInBag.Get() > grenades; }, 1s);
    WaitForRespawn();
}

TEST_F(BattleHud, NothingComesBackAfterTheEnd) {
    stage.Kill();
    stage.Finish(TeamType::None);
    WaitForWindow(UIWindowId::BattleFinishedTDMStatisticsWindow);
    EXPECT_EQ(ShownText("battleFinishedText"), "Draw");
    EXPECT_FALSE(TryFindShown("leaveButton"));
    StepFor(8s);
    EXPECT_FALSE(self.HealthModel.TryRespaw);
    EXPECT_TRUE(self.HealthModel.IsDead.Get());
    self.HealthModel.IsDead.Set(false);
    EXPECT_FALSE(TryFindShown("jumpButton"));
}

TEST_F(BattleHud, TheLogKeepsThreeKillsAndReadsNoTagsInNames) {
    const auto enemy = stage.Battle.Model->EnemyPlayers[0];
    enemy->UserNickname = "<b>x";
    for (int kill = 0; kill < 4; ++kill) {
        EventsSystem::Instance().Publish(EventsData::PlayerDeadEvent{
            .AttackerId = self.PlayerId, .WeaponContentd = "", .VictimId = enemy->PlayerId});
    }
    EXPECT_EQ(FindShown("log").Children().size(), 3U);
    EXPECT_THAT(ShownText("log"), testing::AllOf(testing::StartsWith("<color=#FFAF00>"),
                                                 testing::EndsWith("</color> <sprite name=skull> <lt>b>x")));
    StepFor(2700ms);
    EXPECT_TRUE(FindShown("log").Children().empty());
}

TEST_F(BattleHud, MedalsComeOneAtATimeAndAPlainKillGivesWay) {
    const auto medals = [] { return std::ranges::count_if(FindShown("events").Children(), &ui::Element::IsShown); };
    using enum BattleEvent;
    EventsSystem::Instance().Publish(
        BattleEventArgs{{{BattleEvent_Kill}, {BattleEvent_Headshot}, {BattleEvent_FirstBlood}}});
    StepFor(600ms);
    EXPECT_EQ(medals(), 1);
    StepFor(1200ms);
    EXPECT_EQ(medals(), 2);
}

TEST_F(BattleHud, TheTableFollowsThePointsAndSendsFriendRequests) {
    const auto enemy = stage.Battle.Model->EnemyPlayers[3];
    enemy->Index = 77;
    self.Level = 20;
    std::vector<int> requests;
    const Subscription listening = EventsSystem::Instance().GetEvent<AddFriendRequestedEventArgs>().Subscribe(
        [&](const auto& request) { requests.push_back(request.index); });

    finger.Tap("statisticsButton");
    WaitForWindow(UIWindowId::BattleTDMStatisticsWindow);
    enemy->StatisticsModel.Points.Set(12345);
    EXPECT_EQ(ShownText("teamEnemy/rows/points"), "12 345");
    finger.Tap("addFriendButton");
    WaitForWindow(UIWindowId::ConfirmWindow);
    finger.Tap("okayButton");
    Step(2);
    EXPECT_THAT(requests, testing::ElementsAre(77));
    EXPECT_FALSE(TryFindShown("addFriendButton"));
}

TEST_F(BattleHud, TheMenuLeadsToTheSettingsAndOutOfTheBattle) {
    finger.Tap("menuButton");
    WaitForWindow(UIWindowId::BattleMenuWindow);
    finger.Tap("settingsButton");
    WaitForWindow(UIWindowId::SettingsWindow);
    finger.Back();
    Step(2);
    if (!TopWindow()) finger.Tap("menuButton");
    WaitForWindow(UIWindowId::BattleMenuWindow);
    finger.Tap("leaveButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    finger.Tap("positiveButton");
    WaitForState(GameStateType::Meta);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
