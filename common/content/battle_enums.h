// The enumerations of the battle that travel between client and servers, as their integer values.
#pragma once

namespace Tavrin::Ostra::Client {

enum class TeamType { TeamA = 0, TeamB = 1, None = 255 };

enum class RoomState { Open = 0, Begin = 1, Start = 2, Battle = 3, End = 4, None = 255 };

enum class ImpactType { Other = 0, Character = 1, None = 255 };

// The names are posted with a battle's result, prefix included.
enum class BattleEvent {
    BattleEvent_FirstBlood = 0,
    BattleEvent_DoubleKill = 1,
    BattleEvent_TripleKill = 2,
    BattleEvent_Quadrakill = 3,
    BattleEvent_Pentakill = 4,
    BattleEvent_Kill = 5,
    BattleEvent_Headshot = 6,
    BattleEvent_PistolKill = 7,
    BattleEvent_KillingSpree = 8,
    BattleEvent_Unstoppable = 9,
    BattleEvent_Massacre = 10,
    BattleEvent_Legendary = 11,
    BattleEvent_Finish = 12,
    BattleEvent_Capture = 13,
    BattleEvent_Defense = 14,
    BattleEvent_PointContested = 15,
    BattleEvent_KnifeKill = 16,
    BattleEvent_GrenadeKill = 17,
    BattleEvent_SMGKill = 18,
    BattleEvent_RifleKill = 19,
    BattleEvent_ARKill = 20,
    BattleEvent_ShGunKill = 21,
    BattleEvent_Assist_Minor = 22,
    BattleEvent_Assist_Normal = 23,
    BattleEvent_Assist_Major = 24,
    BattleEvent_CrossFireKill = 25,
    BattleEvent_RevengeKill = 26,
    None = 255,
};

// Players and scores carry their team as a plain number.
constexpr int TeamNumber(TeamType team) {
    return static_cast<int>(team);
}

}  // namespace Tavrin::Ostra::Client
