/*
 * Pins the arithmetic of battle with small worked cases: bullet damage, armour, kill and assist
 * events, the podium, the winning team and the status of a purchase reply. The damage cases share
 * one made-up weapon; the others pass their inputs directly.
 */
#include "common/battle_wire/battle_rules.h"

#include <gmock/gmock.h>

#include "common/content/battle_content.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {

namespace {

using enum BattleEvent;
using namespace BattleRules;
using testing::ElementsAre;

WeaponContentDataDocument WeaponOf(WeaponType type) {
    using enum ParameterType;
    WeaponContentDataDocument weapon;
    weapon.weaponType = type;
    weapon.shellCountPerShot = 8;
    // Only body and head have a multiplier, and there is one grade, index 0; the two throwing
    // cases below rely on that.
    weapon.hitZones_multiplier = {{HitZoneType::Body, 1}, {HitZoneType::Head, 1.5F}};
    weapon.grades = {{.parameters = {{Damage, 25.9F},
                                     {Range_0, 10},
                                     {Range_1, 20},
                                     {Range_2, 30},
                                     {CoeffxRange_0, 1},
                                     {CoeffxRange_1, 0.7F},
                                     {CoeffxRange_2, 0.3F}}}};
    return weapon;
}

TEST(BattleRules, BulletDamageFallsByBandAndIsCutAtEachStep) {
    struct Shot {
        WeaponType Weapon;
        float Distance;
        HitZoneType Zone;
        int Damage;
    };
    // Fractions are cut after the range step and again after the zone step. At 20 a head shot
    // gives 25.9 × 0.3 = 7.77, cut to 7, then × 1.5 = 10.5, cut to 10. A band starts at its own
    // distance, so 10 already uses 0.7, and 30 gives nothing. The shotgun divides by its 8 shells:
    // 3, then 4.5, cut to 4. Melee ignores distance.
    for (const Shot& shot :
         {Shot{WeaponType::SMG, 9.9F, HitZoneType::Body, 25}, Shot{WeaponType::SMG, 9.9F, HitZoneType::Head, 37},
          Shot{WeaponType::SMG, 10, HitZoneType::Body, 18}, Shot{WeaponType::SMG, 20, HitZoneType::Head, 10},
          Shot{WeaponType::SMG, 30, HitZoneType::Head, 0}, Shot{WeaponType::ShGun, 1, HitZoneType::Head, 4},
          Shot{WeaponType::LightMelee, 99, HitZoneType::Body, 25}}) {
        EXPECT_EQ(BulletDamage(WeaponOf(shot.Weapon), 0, shot.Distance, shot.Zone), shot.Damage) << shot.Distance;
    }
    EXPECT_ANY_THROW(BulletDamage(WeaponOf(WeaponType::SMG), -1, 1, HitZoneType::Body));
    EXPECT_ANY_THROW(BulletDamage(WeaponOf(WeaponType::SMG), 0, 1, HitZoneType::None));
}

TEST(BattleRules, ArmourTakesDamageFirst) {
    // Armour absorbs 10 of the 25 and health loses the other 15; below, health stops at 0.
    EXPECT_EQ(AfterDamage({100, 10}, 25), (Vitals{85, 0}));
    EXPECT_EQ(AfterDamage({100, 30}, 25), (Vitals{100, 5}));
    EXPECT_EQ(AfterDamage({20, 0}, 25), (Vitals{0, 0}));
}

TEST(BattleRules, AKillEarnsItsEventsInOrder) {
    EXPECT_THAT(KillEvents({HitZoneType::Head, WeaponType::SMG, 3, 3, true, true}),
                ElementsAre(BattleEvent_Kill, BattleEvent_Headshot, BattleEvent_TripleKill, BattleEvent_CrossFireKill,
                            BattleEvent_KillingSpree, BattleEvent_SMGKill, BattleEvent_FirstBlood));
    EXPECT_THAT(KillEvents({HitZoneType::Body, WeaponType::SR, 1, 4}), ElementsAre(BattleEvent_Kill));
    EXPECT_EQ(GetAssistType(0.32F), BattleEvent_Assist_Minor);
    // Each threshold belongs to the higher type: 0.33 is already normal.
    EXPECT_EQ(GetAssistType(0.33F), BattleEvent_Assist_Normal);
    EXPECT_EQ(GetAssistType(0.66F), BattleEvent_Assist_Major);
}

TEST(BattleRules, ThePodiumHoldsTheThreeBestAndADrawHasNoWinner) {
    std::vector<std::pair<int, int>> places;
    // Entities 0 and 3 tie on 2, yet get separate places, 2 and 3.
    for (const auto& player : Podium({{0, 2}, {1, 5}, {2, 1}, {3, 2}}))
        places.emplace_back(player.EntityId, player.Place);
    EXPECT_THAT(places, ElementsAre(std::pair(1, 1), std::pair(0, 2), std::pair(3, 3)));
    EXPECT_EQ(VictoryTeam(3, 3), TeamType::None);
    EXPECT_EQ(VictoryTeam(3, 4), TeamType::TeamB);
}

TEST(BattleRecords, ARefusalWithoutAReasonIsStillARefusal) {
    EXPECT_TRUE(BattlePurchaseResponse{.Error = ""}.Status());
    EXPECT_FALSE(BattlePurchaseResponse::CreateErrorResponse("").Status());
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
