/*
 * Exercises the player's weapons through the same controls a battle uses and judges them by what a
 * recording referee has noted. A test spawns the player, places bots or walls in front, presses
 * the trigger or a control, and steps simulated time. It then compares shot times, hits, impacts
 * and ammunition with the expected ones. Many checks come in pairs just before and just after a
 * limit, so the limit itself is pinned between two distances or two moments.
 */
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/weapons/weapon_kinds.h"
#include "common/content/weapon_content.h"
#include "tests/client/battle_actors/character_fixture.h"

namespace Tavrin::Ostra::Client {
namespace {

using enum WeaponSlotType;

class WeaponsTest : public CharacterTest {
public:
    // Puts the bot straight ahead on the z axis and aims at a height of 1.3 m. Team 1 is hostile
    // to the player, team 0 friendly.
    std::shared_ptr<PlayerOtherModel> FaceBot(float distance, int team = 1) {
        auto bot = AddBot({0, 0, distance}, team);
        LookAt({0, 1.3, distance});
        return bot;
    }

    void PickUp(const std::string& id) {
        self->CharacterWeapons().AddNewWeapon(PlayerWeaponModel::From(StockWeapon(id, 0)));
    }

    int Shots() const { return static_cast<int>(referee.ShotTimes.size()); }
    // Loaded cartridges come first, the reserve second.
    std::pair<int, int> Ammo() const { return {GunState().AmmoInBarrelNow.Get(), GunState().CartridgeIsLeft.Get()}; }
};

TEST_F(WeaponsTest, HeldFireEmptiesTheMagazineAtTheFireRateReloadsAndGoesOn) {
    Spawn();
    LookAt({0, 10, 10});
    Gun().SetHandleShoot(true);
    ASSERT_TRUE(StepUntil([this] { return Shots() == 29; }));
    EXPECT_FALSE(self->CharacterSkin().Shooting.Get()) << "the last cartridge is a single shot";
    ASSERT_TRUE(StepUntil([this] { return Shots() == 31; }));

    const auto& times = referee.ShotTimes;
    // Shots 1 to 30 come from one magazine, so the 29 gaps between them are all plain fire
    // intervals. The gap before shot 31 also holds the reload and is checked apart.
    for (int shot = 1; shot < 30; ++shot) EXPECT_NEAR(times[shot] - times[shot - 1], 0.111, 0.012);
    EXPECT_NEAR(times[30] - times[29], 0.1 + 1.9, 0.05);
    // The reload moved 30 cartridges out of the reserve and shot 31 used one of them, which leaves
    // 29 loaded.
    EXPECT_EQ(Ammo(), std::pair(29, 150));
    EXPECT_EQ(referee.Impacts.size(), 31);
    EXPECT_TRUE(referee.Impacts.front().empty()) << "a shot at the sky is still reported";
}

TEST_F(WeaponsTest, TappingNeverBeatsTheFireRate) {
    Spawn();
    for (int frame = 0; frame < 45; ++frame) {
        // The trigger is pressed on every even frame, 23 times in 45 frames, yet at most ten shots
        // may come of it.
        Gun().SetHandleShoot(frame % 2 == 0);
        Step();
    }
    EXPECT_GE(Shots(), 7);
    EXPECT_LE(Shots(), 10);
}

TEST_F(WeaponsTest, EveryFirearmOfTheContentHitsAnEnemyByAutomaticFire) {
    settings.AutoShooting.Set(true);
    Spawn({Pistol});
    const auto enemy = FaceBot(12);
    for (const WeaponContentDataDocument& weapon : GetContent<WeaponContentDataCollection>().GetValues()) {
        if (weapon.weaponType == WeaponType::LightMelee) continue;
        SCOPED_TRACE(weapon._id);
        PickUp(weapon._id);
        referee.Hits.clear();
        EXPECT_EQ(Ammo().second, weapon.maxAmmo / 2);
        // Nobody presses the trigger here: once the new weapon is ready, automatic fire has to
        // find the enemy by itself.
        ASSERT_TRUE(StepUntil([this] { return !referee.Hits.empty(); }, 10s));
        EXPECT_EQ(Gun().PlayerWeaponModel().WeaponContentId, weapon._id);
        EXPECT_EQ(referee.Hits[0].Target, enemy->PlayerId);
        EXPECT_NEAR(referee.Hits[0].Distance, 12, 0.5);
    }
    EXPECT_EQ(Arsenal().Slots.Count(), 7) << "one slot for each type";
    EXPECT_EQ(Arsenal().Weapons.Count(), 7);
}

TEST_F(WeaponsTest, AutomaticFireSparesFriendsAndWhatIsOutOfRangeOrBehindAWall) {
    settings.AutoShooting.Set(true);
    Spawn();
    Gun().SetHandleShoot(true);
    // The two steps let a moved bot or a changed setting take effect before the count is taken.
    // The 300 ms after them are longer than two fire intervals. Since the trigger stays held for
    // the whole test, a false result means that automatic mode withheld the shot.
    const auto fires = [this] {
        Step(2);
        const int before = Shots();
        StepFor(300ms);
        return Shots() > before;
    };

    Node& friendly = *FaceBot(10, 0)->RootObject();
    EXPECT_FALSE(fires());
    settings.AutoShooting.Set(false);
    EXPECT_TRUE(fires());
    EXPECT_TRUE(referee.Hits.empty());
    settings.AutoShooting.Set(true);
    // The friend is moved aside so that it no longer stands in the line of fire to the enemy.
    friendly.SetPosition({20, 0, 0});

    Node& enemy = *FaceBot(45.3)->RootObject();
    EXPECT_FALSE(fires());
    EXPECT_FALSE(GunState().CanShoot.Get());
    // Half a metre decides: 45.3 m is out of range for this gun and 44.8 m within it.
    enemy.SetPosition({0, 0, 44.8});
    EXPECT_TRUE(fires());
    AddWall({-5, 0, 5}, {5, 5, 6});
    EXPECT_FALSE(fires());
}

TEST_F(WeaponsTest, AShotTellsTheZoneAndStraysOnlyWhenItIsInaccurate) {
    Spawn();
    const auto enemy = FaceBot(15);
    Step(10);
    LookAt(enemy->RootObject()->Require("HitZone_Head").Position() + Axis::Up * 0.1F);
    Arsenal().AccuracyMod.Set(1);
    Gun().SetHandleShoot(true);
    ASSERT_TRUE(StepUntil([this] { return Shots() == 10; }));
    EXPECT_EQ(std::ranges::count(referee.Hits, HitZoneType::Head, &NotingReferee::NotedHit::Zone), 10);

    // The wall's near face is at z = 10, between the player and the bot at 15, so each stray shot
    // leaves an impact at a known distance.
    AddWall({-9, 0, 10}, {9, 9, 11});
    LookAt({0, 1.65, 10});
    Arsenal().AccuracyMod.Set(-1);
    // Clearing leaves only shots 11 to 30 to be measured, the rest of the first magazine, so no
    // reload comes in between.
    referee.Impacts.clear();
    ASSERT_TRUE(StepUntil([this] { return Shots() == 30; }));
    float widest = 0;
    for (const auto& impacts : referee.Impacts) widest = std::max(widest, std::abs(impacts.at(0).ImpactPosition.x));
    // Two degrees at ten metres are 10 * tan 2° = 0.35 m. The widest of twenty shots need not
    // reach that, so 0.24 to 0.36 is accepted.
    EXPECT_NEAR(widest, 0.3, 0.06) << "up to two degrees at ten metres";
}

TEST_F(WeaponsTest, AMagazineTakesWhatTheReserveHas) {
    Spawn();
    // Each case holds loaded and reserve before and after a reload. With {5, 100} the magazine
    // lacks 25, giving {30, 75}; with {5, 10} only ten are left to move, giving {15, 0}. In the
    // last two nothing can move, so no reload may start.
    const std::pair<int, int> cases[][2] = {
        {{5, 100}, {30, 75}}, {{5, 10}, {15, 0}}, {{5, 25}, {30, 0}}, {{5, 0}, {5, 0}}, {{30, 9}, {30, 9}}};
    for (const auto& [before, after] : cases) {
        GunState().SetAmmo(before.first, before.second);
        Gun().TryReload();
        EXPECT_EQ(Arsenal().IsReloading.Get(), before != after);
        StepFor(2s);
        EXPECT_EQ(Ammo(), after);
    }

    Control().SwapWeapon(Second);
    AwaitDraw();
    GunState().SetAmmo(1, 3);
    Gun().TryReload();
    StepFor(1400ms);
    EXPECT_EQ(Ammo(), std::pair(12, 3)) << "a pistol never runs dry";
}

TEST_F(WeaponsTest, AShotgunLoadsOneCartridgeAtATimeOnOneTimerUntilItIsFired) {
    Spawn({Shotgun});
    GunState().SetAmmo(1, 10);
    Gun().TryReload();
    StepFor(250ms);
    // Asks for a reload again while one is running. After 1150 ms in all, two cartridges have
    // moved, from (1, 10) to (3, 8); a second timer running alongside would have moved more.
    GunState().ReloadProp.Emit();
    StepFor(900ms);
    EXPECT_EQ(Ammo(), std::pair(3, 8));

    AddWall({-9, 0, 10}, {9, 9, 11});
    Gun().SetHandleShoot(true);
    ASSERT_TRUE(StepUntil([this] { return Shots() == 1; }, 500ms));
    // One more cartridge went in before the shot, making (4, 7), and the shot took one from the
    // barrel.
    EXPECT_EQ(Ammo(), std::pair(3, 7));
    // A shot is noted as one entry that holds the impacts of all its eight pellets.
    EXPECT_EQ(referee.Impacts.at(0).size(), 8);
}

TEST_F(WeaponsTest, ARifleChargesBeforeEachShot) {
    Spawn({Rifle});
    Gun().SetHandleShoot(true);
    // A second is more than twice the charging time, so the silence is due to the lowered scope
    // and not to a charge still running.
    StepFor(1s);
    EXPECT_EQ(Shots(), 0) << "there is nothing to charge on";

    const double raised = Time::Now();
    Gun().ToggleScope();
    ASSERT_TRUE(StepUntil([this] { return Shots() == 2; }));
    EXPECT_NEAR(referee.ShotTimes[0] - raised, 0.38, 0.08);
    EXPECT_NEAR(referee.ShotTimes[1] - referee.ShotTimes[0], 0.32 + 0.38, 0.08);
}

TEST_F(WeaponsTest, AReloadUnderThreatGivesWayToThePistolWhichHandsBack) {
    Spawn();
    Node& enemy = *FaceBot(10.3)->RootObject();
    GunState().SetAmmo(0, 60);
    Gun().TryReload();
    StepFor(600ms);
    EXPECT_EQ(Slot(), First);

    // The threat begins somewhere between 9 and 10.3 m: at the larger distance 600 ms of reloading
    // went undisturbed.
    enemy.SetPosition({0, 0, 9});
    StepFor(400ms);
    EXPECT_EQ(Slot(), Second);
    AwaitDraw();
    Gun().SetHandleShoot(true);
    StepFor(2200ms);
    Gun().SetHandleShoot(false);
    enemy.SetPosition({0, 0, 30});
    // The pistol stays in hand until about two seconds after the threat has gone, so it is checked
    // at 1.9 and 2.1 s.
    StepFor(1900ms);
    EXPECT_EQ(Slot(), Second);
    StepFor(200ms);
    EXPECT_EQ(Slot(), First);
    EXPECT_EQ(Ammo(), std::pair(0, 60)) << "the cancelled reload added nothing";
    // Nobody calls TryReload again: the returning gun is empty and reloads of its own accord,
    // taking 30 of the 60.
    StepFor(2400ms);
    EXPECT_EQ(Ammo(), std::pair(30, 30));
}

TEST_F(WeaponsTest, AQuickBlowNeedsALockedEnemyAndStrikesOnce) {
    Spawn();
    Control().MeleeAttack();
    EXPECT_EQ(Slot(), First);

    Node& enemy = *FaceBot(2.1)->RootObject();
    Step(5);
    EXPECT_FALSE(player->MeleeModel.CanHit.Get());
    for (const float distance : {1.9F, 1.3F, 1.0F, 0.75F}) {
        enemy.SetPosition({0, 0, distance});
        LookAt({0, 1.4, distance});
        Step(5);
        EXPECT_TRUE(player->MeleeModel.CanHit.Get()) << distance;
    }

    Control().MeleeAttack();
    // The second call comes while the first blow is under way and must be ignored. No step follows
    // before the checks, so the hit is noted within the call itself.
    Control().MeleeAttack();
    EXPECT_EQ(Slot(), Third);
    ASSERT_EQ(referee.Hits.size(), 1);
    EXPECT_EQ(Shots(), 1);
    StepFor(700ms);
    EXPECT_EQ(Slot(), First);
}

TEST_F(WeaponsTest, AnEnemyWhoLeavesIsOutOfReachOfABlow) {
    Spawn();
    const auto enemy = FaceBot(1.5);
    ASSERT_TRUE(StepUntil([this] { return player->MeleeModel.CanHit.Get(); }));

    enemy->RootObject()->Destroy();
    // The shared pointer held by the test keeps the bot's model alive after its removal, so the
    // blow below gets a valid model without a body.
    battle->RemovePlayer(enemy);
    Step(2);
    EXPECT_FALSE(player->MeleeModel.CanHit.Get());
    self->CharacterWeapons().MeleeAttack(enemy.get());
    EXPECT_TRUE(referee.Hits.empty());
}

TEST_F(WeaponsTest, AWinningBlowLeavesTheReturningWeaponSilent) {
    Spawn();
    const auto enemy = FaceBot(1.5);
    // Runs inside the report of the hit, while the blade is still in hand. The order to hold fire
    // must therefore also bind the weapon that comes back afterwards.
    referee.OnEachHit = [this] { self->CharacterWeapons().HoldFire(); };
    self->CharacterWeapons().MeleeAttack(enemy.get());
    ASSERT_TRUE(StepUntil([this] { return Slot() == First; }));

    Gun().SetHandleShoot(true);
    StepFor(2s);
    EXPECT_EQ(Shots(), 1) << "the blow itself";
}

TEST_F(WeaponsTest, AHeavyBladeLandsAfterItsSwingUnlessItIsPutAway) {
    ContentLists lists = RealCatalog().Lists();
    // The knife becomes a heavy blade in a copy of the lists, which has to be parsed before Spawn
    // hands the weapon out.
    std::ranges::find(*lists.weapons, Knife, &WeaponContentDataDocument::_id)->weaponType = WeaponType::HardMelee;
    content.System.ParseContent(lists);
    Spawn({Smg, Knife});
    Control().SwapWeapon(Second);
    AwaitDraw();
    FaceBot(2.5);
    self->CharacterWeapons().CurrentWeapon.Get()->SetHandleShoot(true);

    StepFor(250ms);
    EXPECT_TRUE(referee.Hits.empty());
    ASSERT_TRUE(StepUntil([this] { return Shots() == 3; }, 2s)) << "it needs no cartridges";
    Control().SwapWeapon(First);
    StepFor(1s);
    // A swing counts as a shot when it begins and lands later. Three were begun, but the blade was
    // put away before the third came down.
    EXPECT_EQ(referee.Hits.size(), 2);
    EXPECT_TRUE(referee.Impacts.empty());
}

TEST_F(WeaponsTest, WhatWasPickedUpIsForgottenAtDeath) {
    Spawn({Smg, Rifle, Pistol});
    PickUp(Shotgun);
    EXPECT_EQ(Slot(), WeaponSlotType{4});
    Control().SwapWeapon(Third);
    Control().SwapWeapon(WeaponSlotType{4});
    Die();
    // These orders are given while the player is dead, and none of them may show after the
    // respawn: three slots again, and the first one in hand.
    PickUp("weapon_heron");
    Control().SwapWeapon(Second);
    Control().UseGranade();

    Respawn();
    EXPECT_EQ(Arsenal().Slots.Count(), 3);
    EXPECT_EQ(Slot(), First);
    EXPECT_EQ(Arsenal().HiddenSlot.Get(), First);
    EXPECT_EQ(Arsenal().BeforeSlot.Get(), None);

    Control().SwapWeapon(Second);
    Die();
    Respawn();
    EXPECT_EQ(Slot(), Second) << "a main weapon of the loadout stays in hand";
}

TEST_F(WeaponsTest, TheBattleMayEndInsideThePelletLoop) {
    Spawn({Shotgun});
    FaceBot(3);
    // Takes away the model, the pools and the scene while the shotgun is still handing out
    // pellets. A loop that touched any of them after the first hit would use destroyed objects,
    // hence the single hit expected below.
    referee.OnEachHit = [this] {
        battle->RemoveAllPlayers();
        battle.reset();
        pools.Deinit();
        scene.Destroy();
    };
    Gun().SetHandleShoot(true);
    StepFor(3s);
    EXPECT_EQ(referee.Hits.size(), 1);
}

TEST_F(WeaponsTest, AGrenadeBurstsAtAnEnemyAndSparesThoseInCover) {
    Spawn();
    AddBot({0, 0, 3}, 0);
    const auto struck = AddBot({0, 0, 7});
    const auto beside = AddBot({3, 0, 7});
    AddBot({-3, 0, 7});
    // The thin wall stands between the burst at x = 0 and the bot at x = -3. The bot at x = 3 is
    // as far from the burst but has no cover.
    AddWall({-2, 0, 4}, {-1.8, 3, 10});
    AddBot({0, 0, 20});
    LookAt({0, 1.3, 7});
    const auto grenades = player->ConsumableItemsModel.Grenade();

    Control().UseGranade();
    EXPECT_EQ(Slot(), None);
    StepFor(1100ms);
    EXPECT_EQ(Slot(), First);
    EXPECT_EQ(referee.GrenadeVictims, std::vector({struck->PlayerId, beside->PlayerId}));
    EXPECT_EQ(grenades->CoolDownTimer.Get(), 4);
    StepFor(3800ms);
    EXPECT_FALSE(grenades->Ready.Get());
    // Readiness returns five seconds after the throw: not yet at 4.9 s, but by 5.1 s.
    StepFor(200ms);
    EXPECT_TRUE(grenades->Ready.Get());
    EXPECT_EQ(referee.Detonated, 1);

    grenades->Count.Set(0);
    Control().UseGranade();
    EXPECT_EQ(Slot(), First);
}

TEST_F(WeaponsTest, AFuseOutlivesItsThrowerButNotTheBattle) {
    Spawn();
    Control().UseGranade();
    StepFor(1s);
    Die();
    StepFor(2s);
    EXPECT_EQ(referee.Detonated, 1);

    Respawn();
    Control().UseGranade();
    StepFor(1s);
    // The second grenade is already thrown but its fuse still burns, so Thrown rises to 2 while
    // Detonated stays at 1.
    battle->RemoveAllPlayers();
    battle.reset();
    StepFor(3s);
    EXPECT_EQ(referee.Thrown, 2);
    EXPECT_EQ(referee.Detonated, 1);
}

TEST_F(WeaponsTest, AMedkitIsForTheWoundedAndKeepsTheHandsBusy) {
    Spawn();
    Control().UseMedKit();
    EXPECT_EQ(referee.Medkits, 0);

    const auto medkits = player->ConsumableItemsModel.Medkits();
    player->HealthModel.Health.Set(40);
    Control().UseMedKit();
    StepFor(1900ms);
    EXPECT_EQ(referee.Medkits, 1);
    EXPECT_EQ(Slot(), None);
    EXPECT_FALSE(medkits->Ready.Get());
    StepFor(200ms);
    EXPECT_EQ(Slot(), First);
    EXPECT_TRUE(medkits->Ready.Get());

    Control().UseMedKit();
    // Death interrupts the use halfway, and the next life must not inherit a medkit that is still
    // busy.
    Die();
    Respawn();
    EXPECT_TRUE(medkits->Ready.Get());
    EXPECT_FALSE(medkits->IsUsingVisually.Get());
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
