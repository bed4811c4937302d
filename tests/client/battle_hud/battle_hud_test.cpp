/*
 * Plays a staged battle through its on-screen controls and checks what they do and what they show.
 * Input arrives as a finger's touches, as keys, or as values set directly in the models and events
 * that are published; results are read from the models, from the movement and from the elements
 * shown. The tests share one fixture, which stages a new battle for each of them. Controls, fades
 * and countdowns move on as the loop is stepped, so a check has to come after enough steps or a
 * wait.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_hud/controls/movement_and_look.h"
#include "client/battle_hud/markers/world_plates.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/events_data.h"
#include "client/core/events/events_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/widgets.h"
#include "tests/support/staged_battle.h"
#include "tests/support/thumbs.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

class BattleHud : public GameTest {
protected:
    // Asks the slot in hand at the moment of the call, so after a change of weapon the answer is
    // about the new one.
    bool IsFiring() const { return stage.SlotInHand().PlayerDynamicWeaponModel->ShootProp.Get(); }
    const CharacterMovement& Movement() const { return self.SelfVisualController()->CharacterMovement(); }
    WeaponSlotType CurrentSlot() const { return self.WeaponsModel.CurrentSlot.Get(); }
    // Waits for the death flag to clear, then lets another second and a half go by, so that the
    // checks see settled controls and not the first frame of the new life.
    void WaitForRespawn() {
        WaitFor("the respawn", [&] { return !self.HealthModel.IsDead.Get(); }, 8s);
        StepFor(1500ms);
    }

    // Must stay above self, which is bound from it: members are initialised in the order of their
    // declaration.
    StagedBattle stage{*this};
    PlayerSelfModel& self = *stage.Self;
    Input& input = Loop::Service<Input>();
};

TEST_F(BattleHud, TheStickFloatsUnderItsOwnFingerOnly) {
    const auto& view = FindShown("move").GetNode().Require<UIBattleMovementJoystickView>();
    const float unit = FindShown("move/joystick").Scale();
    finger.PressAt({300, 250});
    // The move is given in the joystick's own units and multiplied by its scale, so the expected
    // axis, 80 / 115 and 60 / 115 or about 0.70 and 0.52, does not depend on the screen's size.
    finger.MoveBy(Vec2(80, 60) * unit);
    EXPECT_LT(glm::distance(view.JoystickAxis.Get(), Vec2(80, 60) / 115.0F), 0.02F);

    // A second finger, with its own index, comes and goes while the first still holds the stick.
    // Its lift must not release the stick, which the next move proves.
    Testing::Finger stray([this] { Step(); }, 1);
    stray.PressAt({400, 100});
    stray.Lift();
    finger.MoveTo({300, 600});
    // The axis is not confined to 1: pushed far along y it reads 2, and the player runs.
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
    // The button is gone while the player is dead, yet the finger has not been lifted. Firing and
    // moving must resume after the respawn without a new touch.
    EXPECT_FALSE(TryFindShown("shootButton"));
    WaitForRespawn();
    EXPECT_TRUE(IsFiring());
    EXPECT_TRUE(Movement().IsMoving().Get());

    // The reverse case: the controls are let go while they are hidden, and the new life must not
    // begin with the old push or shot.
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
    EXPECT_EQ(FindShown("activator").Find<ui::Text>("slotKeys").GetText(), "1-3");
    finger.MoveTo(entries[1]->ScreenRect().Center());
    // Crossing an entry is not a choice. The finger leaves the picker before it lifts, so the
    // first weapon stays in hand.
    finger.MoveTo({640, 100});
    finger.Lift();
    EXPECT_EQ(CurrentSlot(), WeaponSlotType::First);

    finger.Press("activator");
    Step(8);
    // Entries count from zero, so entries[2] is the third slot. This time the finger lifts on the
    // entry, and that selects it.
    finger.MoveTo(entries[2]->ScreenRect().Center());
    finger.Lift();
    EXPECT_EQ(CurrentSlot(), WeaponSlotType::Third);
    finger.Tap("look");
    finger.Tap("look");
    EXPECT_EQ(CurrentSlot(), WeaponSlotType::First);
}

TEST_F(BattleHud, AWeaponPutAwayWhileFiringComesBackSilent) {
    // Kept from the start, because SlotInHand will speak of another weapon after the switch.
    const auto first = stage.SlotInHand().PlayerDynamicWeaponModel;
    finger.Press("shootButton");
    finger.TapKey(Key::Digit3);
    // The button is still held, so firing passes to the weapon just drawn.
    WaitFor("the next weapon to fire", [&] { return CurrentSlot() == WeaponSlotType::Third && IsFiring(); }, 2s);
    finger.Lift();

    // Counted while the first weapon is away. Were it still firing when drawn again, the second
    // and a half below would use up rounds.
    const int rounds = first->AmmoInBarrelNow.Get();
    finger.TapKey(Key::Digit1);
    StepFor(1500ms);
    EXPECT_EQ(CurrentSlot(), WeaponSlotType::First);
    EXPECT_EQ(first->AmmoInBarrelNow.Get(), rounds);
}

TEST_F(BattleHud, APickerHeldThroughADeathOffersOnlyTheNewWeapons) {
    // Looks the entry up on every call, so that after the respawn it is the one shown then and not
    // one from before the death.
    const auto lastEntry = [] { return FindShown("entries").Children().back(); };
    finger.Press("activator");
    Step(8);
    finger.MoveTo(lastEntry()->ScreenRect().Center());
    stage.Kill();
    WaitForRespawn();
    // The finger still rests where the last entry was when death came. Lifting it now must choose
    // nothing, so the new life keeps its first weapon.
    finger.Lift();
    EXPECT_EQ(CurrentSlot(), WeaponSlotType::First);

    // One round is set in the weapon model of the present life. An entry still tied to the earlier
    // weapon would not show it.
    self.WeaponsModel.GetSlotModel(WeaponSlotType::Third)->PlayerDynamicWeaponModel->AmmoInBarrelNow.Set(1);
    finger.Press("activator");
    Step(8);
    EXPECT_EQ(lastEntry()->Find<ui::Text>("currentAmmoText").GetText(), "1");
}

TEST_F(BattleHud, CollectTakesOnlyADropThatIsWithinReach) {
    const auto enemy = stage.Battle.Model->EnemyPlayers[0];
    const Vec3 home = self.RootObject()->Position();
    const Vec3 grave = enemy->RootObject()->Position();
    // Without armour and with one point of health, a single body shot is enough to kill and leave
    // a drop.
    enemy->HealthModel.Armor.Set(0);
    enemy->HealthModel.Health.Set(1);
    stage.Battle.Gateway->Hit(self.PlayerId, enemy->PlayerId, 1, stage.SlotInHand().PlayerWeaponModel->WeaponContentId,
                              HitZoneType::Body, grave, Axis::Forward);
    const auto goTo = [&](Vec3 place) {
        self.RootObject()->SetPosition(place);
        Step(3);
    };
    goTo(grave);
    // The reference is kept because FindShown could not find the card once it is hidden.
    ui::Element& card = FindShown("collectWeaponButton");

    goTo(home);
    EXPECT_FALSE(card.IsShown());
    // The press is sent to the hidden card directly, as a finger could not reach it. The drop must
    // remain, so distance has to be checked on collecting and not just on showing the card.
    card.Pointer().Pressed.Emit({});
    EXPECT_EQ(stage.Battle.Drops.GetDropsGuids().size(), 1U);

    goTo(grave);
    finger.Tap(card);
    EXPECT_TRUE(stage.Battle.Drops.GetDropsGuids().empty());
    EXPECT_FALSE(card.IsShown());
}

TEST_F(BattleHud, TheAmmunitionWarningTurnsAtAHalfAndBelowThreeTenths) {
    const PlayerWeaponSlotModel& slot = stage.SlotInHand();
    const float capacity = slot.PlayerWeaponModel->GetParameterValue(ParameterType::AmmoInBarrel);
    // Sets the rounds, with any fraction cut off, and returns the warning's colour, or nothing
    // when no warning is shown. With a capacity of 30, 16 rounds give none, 15 the accent colour
    // and 8 the bad one.
    const auto warningAt = [&](float rounds) -> std::optional<Color> {
        slot.PlayerDynamicWeaponModel->AmmoInBarrelNow.Set(static_cast<int>(rounds));
        const ui::Element* const warning = TryFindShown("ammoAssert");
        return warning ? std::optional(warning->GetColor()) : std::nullopt;
    };
    EXPECT_EQ(warningAt(capacity / 2 + 1), std::nullopt);
    EXPECT_EQ(warningAt(capacity / 2), ui::ThemeColor("accent"));
    EXPECT_EQ(warningAt(capacity * 0.3F - 1), ui::ThemeColor("bad"));
}

TEST_F(BattleHud, TheCrosshairWidensWithTheSpreadAndARunAndTellsHowFarOutOfRange) {
    ui::Element& crosshair = FindShown("crosshair");
    // The width that changes belongs to the parent of the parts, not to the crosshair element
    // itself.
    ui::Element& cross = *FindShown("crosshair/parts").Parent();
    const float slipAngle = stage.SlotInHand().PlayerWeaponModel->GetParameterValue(ParameterType::SlipAngle);
    EXPECT_NEAR(cross.Size().x, 88, 1);
    self.WeaponsModel.AccuracyMod.Set(11);
    StepFor(1s);
    // The fraction is cut off before the multiplication by 10, so the width moves in steps of ten:
    // a slip angle of 1.5 would give 22.5, then 22, then 220.
    EXPECT_NEAR(cross.Size().x, std::trunc(slipAngle * 15) * 10, 1);

    for (const Key key : {Key::W, Key::Shift}) input.PressKey(key);
    WaitFor("the cross to open", [&] { return cross.Size().x > 499 && cross.Size().x < 501; }, 2s);

    PlayerDynamicWeaponModel& state = *stage.SlotInHand().PlayerDynamicWeaponModel;
    // The distance is rounded up, so 3.2 reads as 4 m. It is shown only while the weapon cannot
    // shoot.
    state.Distance.Set(3.2F);
    state.CanShoot.Set(false);
    EXPECT_EQ(ShownText("distanceText"), "4 m");
    state.CanShoot.Set(true);
    EXPECT_FALSE(crosshair.Find("distance").IsShown());
}

TEST_F(BattleHud, TheGlowOfLowHealthFollowsAFifthAndGivesWayToHealing) {
    // The second of waiting lets the glow finish appearing or fading before it is looked for.
    const auto glowsAt = [&](int health) {
        self.HealthModel.Health.Set(health);
        StepFor(1s);
        return TryFindShown("lowHp") != nullptr;
    };
    // With a maximum of 100 a fifth is 20, and the limit itself still glows, while 21 does not.
    self.HealthModel.MaxHealth.Set(100);
    EXPECT_TRUE(glowsAt(20));
    EXPECT_FALSE(glowsAt(21));
    EXPECT_TRUE(glowsAt(15));
    // Healing puts the glow out although health stays at 15. The next loss, to 14, brings it back
    // without any event that the healing has ended.
    EventsSystem::Instance().Publish(EventsData::HealingUsageEvent{.Usage = true});
    EXPECT_FALSE(glowsAt(15));
    EXPECT_TRUE(glowsAt(14));
}

TEST_F(BattleHud, NoMaximumAndNoDistanceLeaveBarsEmptyAndPlatesInPlace) {
    // With a maximum of zero, the share of armour would be zero divided by zero; the bar must read
    // as empty instead.
    self.HealthModel.MaxArmor.Set(0);
    self.HealthModel.Armor.Set(0);
    EXPECT_EQ(FindShown("indicators").Find<ui::Image>("armorIndicator").Fill(), 0);

    const Camera& camera = *Camera::Main();
    ui::Element& plate = FindShown("plates").Find("enemyPlate");
    // Places the plate at the camera's own position, where the distance is zero and a division by
    // it would send the plate to no valid place.
    WorldPlates::PlaceAbove(plate, camera, camera.GetNode().Position());
    EXPECT_TRUE(IsFinite(Vec3(plate.ScreenRect().Center(), 0)));
}

TEST_F(BattleHud, TheEnemyPlatePrefersTheLockedTargetAndNoNicknameIsReadAsTags) {
    const auto& enemies = stage.Battle.Model->EnemyPlayers;
    enemies[0]->UserNickname = "<size=500%>x";
    // Comparing the text is not enough, since it holds the tag either way. The height tells: a
    // name drawn at five times its size would not stay under 64.
    const auto isLiteral = [&](std::string_view id) {
        return ShownText(id) == enemies[0]->UserNickname && FindShown(id).Size().y < 64;
    };
    // Both targets are set at once, and the plate must name the attached one. The applicant is
    // named only after the attached target is cleared.
    self.AutoAimModel.AttachedTarget.Set(enemies[0]);
    self.AutoAimModel.ApplicantTarget.Set(enemies[1]);
    EXPECT_TRUE(isLiteral("enemyPlate/nickname"));
    self.AutoAimModel.AttachedTarget.Set(nullptr);
    EXPECT_EQ(ShownText("enemyPlate/nickname"), enemies[1]->UserNickname);
    self.AutoAimModel.ApplicantTarget.Set(nullptr);
    EXPECT_FALSE(TryFindShown("enemyPlate"));

    stage.Kill();
    Step(5);
    EXPECT_TRUE(isLiteral("attackerNickname"));
}

TEST_F(BattleHud, MatesWhoMeetOnTheScreenShowOneNameAndTheFartherFades) {
    const auto& mates = stage.Battle.Model->FriendlyPlayers;
    // Gives one flag for each plate shown, true when its alpha is below 0.2. Hidden plates are
    // left out, so the number of flags is checked as well.
    const auto faded = [] {
        std::vector<bool> faint;
        for (ui::Element* plate : FindShown("friendlyPlates").Children()) {
            if (plate->IsShown()) faint.push_back(plate->Find("live").Alpha() < 0.2F);
        }
        return faint;
    };
    // The first two stand almost in one line, at 40 and 44 with 0.3 between them sideways, so
    // their names meet. The other two are 14 to either side and clear of them. The check ignores
    // the order of the plates.
    stage.Hold(mates[0], {0, 40});
    stage.Hold(mates[1], {0.3F, 44});
    stage.Hold(mates[2], {-14, 30});
    stage.Hold(mates[3], {14, 30});
    StepFor(1s);
    EXPECT_THAT(faded(), testing::UnorderedElementsAre(true, false, false, false));

    // Moved 7 aside at the same depth, the second mate no longer meets the first, and the faded
    // name must come back.
    stage.Hold(mates[1], {-7, 44});
    StepFor(1s);
    EXPECT_THAT(faded(), testing::Each(false));

    // A mate behind the aimed enemy: their names stay apart, but the mate's name would lie on the enemy's bars.
    const auto& enemy = stage.Battle.Model->EnemyPlayers[1];
    stage.Hold(enemy, {0, 6});
    stage.Hold(mates[0], {1, 14});
    self.AutoAimModel.AttachedTarget.Set(enemy);
    StepFor(1s);
    EXPECT_TRUE(TryFindShown("enemyPlate"));
    EXPECT_THAT(faded(), testing::UnorderedElementsAre(true, false, false, false));
}

TEST_F(BattleHud, KeysWorkTheControlsAndThePointerIsFreeUnderAWindowAndInDeath) {
    finger.TapKey(Key::Digit2);
    EXPECT_EQ(CurrentSlot(), WeaponSlotType::Second);
    finger.TapKey(Key::C);
    EXPECT_TRUE(Movement().Crouch.Get());
    finger.TapKey(Key::Space);
    EXPECT_FALSE(Movement().Crouch.Get());
    // These keys stay pressed to the end of the test. Movement has to stop under the menu and go
    // on after it closes, with no new key press.
    for (const Key key : {Key::W, Key::A, Key::Shift}) input.PressKey(key);
    StepFor(1s);
    EXPECT_TRUE(Movement().Run().Get());

    // With no window open, going back opens the battle menu; going back again closes it.
    finger.Back();
    WaitForWindow(UIWindowId::BattleMenuWindow);
    EXPECT_FALSE(input.PointerCaptured);
    EXPECT_FALSE(Movement().IsMoving().Get());
    finger.Back();
    Step(2);
    EXPECT_EQ(TopWindow(), std::nullopt);
    EXPECT_TRUE(input.PointerCaptured && Movement().Run().Get());

    // Death frees the pointer too, with no window open.
    stage.Kill();
    Step();
    EXPECT_FALSE(input.PointerCaptured);
}

TEST_F(BattleHud, AutomaticFireHoldsWhileAWindowCoversTheControls) {
    System<UserLocalSettingsSystem>().AutoShooting.Set(true);
    // Holds an enemy straight ahead and close by, so that automatic fire has a target throughout
    // the test.
    stage.Hold(stage.Battle.Model->EnemyPlayers[0], {0, 6});
    WaitFor("the automatic fire", [&] { return IsFiring(); }, 3s);

    finger.Tap("menuButton");
    WaitForWindow(UIWindowId::BattleMenuWindow);
    // Counted once the window is open. Equal counts two seconds later show that no shot was fired
    // in between, which IsFiring at the end could not tell alone.
    const int rounds = stage.SlotInHand().PlayerDynamicWeaponModel->AmmoInBarrelNow.Get();
    StepFor(2s);
    EXPECT_FALSE(IsFiring());
    EXPECT_EQ(stage.SlotInHand().PlayerDynamicWeaponModel->AmmoInBarrelNow.Get(), rounds);

    finger.Back();
    WaitFor("the fire again", [&] { return IsFiring(); }, 3s);
}

TEST_F(BattleHud, TheDeskNotesShowWithTheFirstKeyAndThenGiveWay) {
    System<UserLocalSettingsSystem>().AutoShooting.Set(true);
    Step();
    // The holder counts as shown from the beginning, or FindShown would not return it. The note
    // inside it is what comes and goes, so that child is watched.
    ui::Element& autoFireNote = *FindShown("autoFireNote").Children().at(0);
    const auto shown = [&] { return std::pair(autoFireNote.IsShown(), TryFindShown("pointerNote") != nullptr); };
    const auto keyHintShown = [] {
        const auto& parts = FindShown("menuButton").Children();
        return std::ranges::any_of(parts,
                                   [](ui::Element* part) { return part->Data() == "key-hint" && part->IsShown(); });
    };
    EXPECT_EQ(shown(), std::pair(false, false));
    // Any desk note waits for a sign of a keyboard: before this first key neither is shown, after
    // it both are.
    finger.TapKey(Key::W);
    EXPECT_EQ(shown(), std::pair(true, true));
    // The mouse turns nothing while the player is dead, and the note would lie over the countdown.
    stage.Kill();
    Step(2);
    EXPECT_FALSE(TryFindShown("pointerNote"));
    WaitForRespawn();
    EXPECT_TRUE(TryFindShown("pointerNote"));
    // Nor under a window over the battle.
    finger.TapKey(Key::Escape);
    WaitForWindow(UIWindowId::BattleMenuWindow);
    Step(2);
    EXPECT_FALSE(TryFindShown("pointerNote"));
    finger.Back();
    WaitFor("the menu to close", [] { return !IsOpen(UIWindowId::BattleMenuWindow); });
    Step(2);
    EXPECT_TRUE(TryFindShown("pointerNote"));
    // Both notes run out within this time, while the key hint on the menu button stays.
    StepFor(13s);
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_TRUE(keyHintShown());
}

TEST_F(BattleHud, TheTableShowsWhileTabIsHeld) {
    input.PressKey(Key::Tab);
    WaitForWindow(UIWindowId::BattleTDMStatisticsWindow);
    // Holding the key on must keep the window open, neither closing it nor toggling it, until the
    // release below.
    StepFor(1s);
    EXPECT_TRUE(IsOpen(UIWindowId::BattleTDMStatisticsWindow));
    input.ReleaseKey(Key::Tab);
    Step(3);
    EXPECT_FALSE(IsOpen(UIWindowId::BattleTDMStatisticsWindow));
}

// Through a scope a mate's plate is shown only inside its round view, never on the black around it.
TEST_F(BattleHud, ThroughAScopeOnlyThePlatesInItsViewShow) {
    const auto& mates = stage.Battle.Model->FriendlyPlayers;
    // How far from the middle of the screen each plate that reads is, in halves of the screen's height.
    const auto readable = [] {
        std::vector<float> reach;
        for (ui::Element* plate : FindShown("friendlyPlates").Children()) {
            // A plate too faint to read counts as absent, by the same 0.2 that marks a faded name
            // in the test of meeting mates.
            if (!plate->IsShown() || plate->Find("live").Alpha() < 0.2F) continue;
            // Half the screen's height is the unit: on a screen 720 high, a plate 270 from the
            // middle gives 0.75. Towards the sides the value can pass 1.
            reach.push_back(glm::distance(plate->ScreenRect().Center(), Screen::Size() / 2.0F) /
                            (Screen::Size().y / 2));
        }
        return reach;
    };
    // Two mates stand ahead, one in the middle and one to the side, and two behind, whose plates
    // must not be read at all. Hence the two expected below.
    stage.Hold(mates[0], {0, 40});
    stage.Hold(mates[1], {14, 30});
    stage.Hold(mates[2], {0, -20});
    stage.Hold(mates[3], {4, -20});
    StepFor(1s);
    ASSERT_EQ(readable().size(), 2U);
    // Makes sure that a plate lies outside the scope's view to begin with; otherwise the check
    // through the scope would prove nothing.
    ASSERT_GT(std::ranges::max(readable()), 0.75F) << "one mate stands at the side of the view";
    self.WeaponsModel.Scope.Set(true);
    StepFor(1s);
    EXPECT_THAT(readable(), testing::ElementsAre(testing::Lt(0.75F)));
    // Lowering the scope must bring the plate at the side back.
    self.WeaponsModel.Scope.Set(false);
    StepFor(1s);
    EXPECT_EQ(readable().size(), 2U);
}

TEST_F(BattleHud, ASteadyMouseTurnsSteadily) {
    // Feeds the same movement in every frame and returns the turn. A plain subtraction would jump
    // where the angle wraps round, 355 to 5 giving -350 instead of 10.
    const auto turnOver = [&](int frames) {
        const float before = EulerAngles(self.RootObject()->Rotation()).y;
        for (int frame = 0; frame < frames; ++frame) {
            input.MoveCapturedPointer({10, 0});
            Step();
        }
        return DeltaAngle(before, EulerAngles(self.RootObject()->Rotation()).y);
    };
    // The first frames are thrown away, so that a slow start does not count against the steady
    // part.
    turnOver(5);
    const float first = turnOver(10);
    // Rules out two equal turns of nothing, which would pass the comparison below.
    EXPECT_GT(first, 5);
    EXPECT_NEAR(turnOver(10), first, 0.5F);
}

TEST_F(BattleHud, TheBankDialogHoldsTheCountdownAndSells) {
    const int grenades = self.ConsumableItemsModel.Grenade()->AmountInBag.Get();
    stage.Kill();
    Step();
    const std::string secondsLeft = ShownText("indicatorText");
    finger.Tap("grenadeButton");
    // With the dialog open the countdown must stand still, so the text is the same after nine
    // seconds.
    StepFor(9s);
    EXPECT_EQ(ShownText("indicatorText"), secondsLeft);
    // That makes 10.1 seconds without an answer, by which time the dialog has closed by itself.
    StepFor(1100ms);
    EXPECT_FALSE(TryFindShown("acceptButton"));

    finger.Tap("grenadeButton");
    finger.Tap("acceptButton");
    WaitFor("the grenade", [&] { return self.ConsumableItemsModel.Grenade()->AmountInBag.Get() > grenades; }, 1s);
    // The countdown goes on after the purchase: a respawn that never came would fail here.
    WaitForRespawn();
}

TEST_F(BattleHud, NothingComesBackAfterTheEnd) {
    stage.Kill();
    stage.Finish(TeamType::None);
    WaitForWindow(UIWindowId::BattleFinishedTDMStatisticsWindow);
    EXPECT_EQ(ShownText("battleFinishedText"), "Draw");
    EXPECT_FALSE(TryFindShown("leaveButton"));
    // As long as WaitForRespawn allows for a respawn, so one still pending would have come by now.
    StepFor(8s);
    EXPECT_FALSE(self.HealthModel.TryRespaw);
    EXPECT_TRUE(self.HealthModel.IsDead.Get());
    // Clears the flag by hand: even a player who counts as alive must not bring the controls back
    // once the battle is over.
    self.HealthModel.IsDead.Set(false);
    EXPECT_FALSE(TryFindShown("jumpButton"));
}

TEST_F(BattleHud, TheLogKeepsThreeKillsAndReadsNoTagsInNames) {
    const auto enemy = stage.Battle.Model->EnemyPlayers[0];
    enemy->UserNickname = "<b>x";
    // One kill more than the log holds, so the oldest line has to go.
    for (int kill = 0; kill < 4; ++kill) {
        EventsSystem::Instance().Publish(EventsData::PlayerDeadEvent{
            .AttackerId = self.PlayerId, .WeaponContentd = "", .VictimId = enemy->PlayerId});
    }
    EXPECT_EQ(FindShown("log").Children().size(), 3U);
    // The opening bracket of the name's tag is written as <lt>, so the name is shown as typed,
    // while the log's own colour and sprite tags still work.
    EXPECT_THAT(ShownText("log"), testing::AllOf(testing::StartsWith("<color=#FFAF00>"),
                                                 testing::EndsWith("</color> <sprite name=skull> <lt>b>x")));
    StepFor(2700ms);
    EXPECT_TRUE(FindShown("log").Children().empty());
}

TEST_F(BattleHud, MedalsComeOneAtATimeAndAPlainKillGivesWay) {
    const auto medals = [] { return std::ranges::count_if(FindShown("events").Children(), &ui::Element::IsShown); };
    using enum BattleEvent;
    // Three events arrive in one message, but only two medals follow, one after the other: the
    // plain kill is dropped in favour of the rest.
    EventsSystem::Instance().Publish(
        BattleEventArgs{{{BattleEvent_Kill}, {BattleEvent_Headshot}, {BattleEvent_FirstBlood}}});
    StepFor(600ms);
    EXPECT_EQ(medals(), 1);
    StepFor(1200ms);
    EXPECT_EQ(medals(), 2);
    // The older medal has slid aside: the two badges do not cover each other.
    std::vector<ui::Rect> badges;
    for (ui::Element* medal : FindShown("events").Children()) {
        if (medal->IsShown()) badges.push_back(medal->Children().at(0)->ScreenRect());
    }
    ASSERT_EQ(badges.size(), 2U);
    // Which badge comes first among the children does not matter; they are sorted by the middle of
    // each. Edges that just touch are allowed.
    const auto [left, right] = std::minmax(
        badges[0], badges[1], [](const ui::Rect& a, const ui::Rect& b) { return a.Center().x < b.Center().x; });
    EXPECT_LE(left.Max.x, right.Min.x);
}

TEST_F(BattleHud, TheTableFollowsThePointsAndSendsFriendRequests) {
    const auto enemy = stage.Battle.Model->EnemyPlayers[3];
    // A number easy to recognise, so the request can be traced to this enemy.
    enemy->Index = 77;
    self.Level = 20;
    std::vector<int> requests;
    const Subscription listening = EventsSystem::Instance().GetEvent<AddFriendRequestedEventArgs>().Subscribe(
        [&](const auto& request) { requests.push_back(request.index); });

    finger.Tap("statisticsButton");
    WaitForWindow(UIWindowId::BattleTDMStatisticsWindow);
    // Changed while the table is open, which shows that it follows the points and is not filled
    // just once. Thousands are set apart by a space.
    enemy->StatisticsModel.Points.Set(12345);
    EXPECT_EQ(ShownText("teamEnemy/rows/points"), "12 345");
    finger.Tap("addFriendButton");
    WaitForWindow(UIWindowId::ConfirmWindow);
    finger.Tap("okayButton");
    Step(2);
    EXPECT_THAT(requests, testing::ElementsAre(77));
    // The button disappears after the request, so the same player cannot be asked twice from here.
    EXPECT_FALSE(TryFindShown("addFriendButton"));
}

TEST_F(BattleHud, TheMenuLeadsToTheSettingsAndOutOfTheBattle) {
    finger.Tap("menuButton");
    WaitForWindow(UIWindowId::BattleMenuWindow);
    finger.Tap("settingsButton");
    WaitForWindow(UIWindowId::SettingsWindow);
    finger.Back();
    Step(2);
    // Closing the settings may lead back to the menu or straight to the battle. The test accepts
    // both and opens the menu if no window is left.
    if (!TopWindow()) finger.Tap("menuButton");
    WaitForWindow(UIWindowId::BattleMenuWindow);
    // The question says what leaving costs; in a group of two, that the friend's battle ends too. It stands alone
    // over the battle, and the menu comes back when the player stays.
    const auto menuShown = [] { return TryFindShown("leaveButton") != nullptr; };
    finger.Tap("leaveButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    EXPECT_THAT(ShownText("bodyText"), testing::HasSubstr("A battle that you leave pays you nothing."));
    EXPECT_THAT(ShownText("bodyText"), testing::Not(testing::HasSubstr("friend")));
    EXPECT_FALSE(menuShown());
    finger.Tap("negativeButton");
    Step(2);
    EXPECT_TRUE(menuShown());
    finger.Tap("leaveButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    // Going back counts as staying, just like the negative button.
    finger.Back();
    Step(2);
    EXPECT_TRUE(menuShown());
    // Set between two questions: the text must be made up anew each time the question is asked,
    // and now mention the friend.
    stage.Battle.Streams->GroupSize = 2;
    finger.Tap("leaveButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    EXPECT_THAT(ShownText("bodyText"), testing::HasSubstr("pays you nothing, and your friend's battle ends with it."));
    finger.Tap("positiveButton");
    WaitForState(GameStateType::Meta);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
