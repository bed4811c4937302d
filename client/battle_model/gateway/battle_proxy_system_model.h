// Everything that happens in a battle, as streams, whoever referees it.
#pragma once

#include "client/battle_model/gateway/battle_proxy_system_data.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

// It ends with its battle: whatever may outlive that keeps a Handle.
class BattleProxySystemModel : public Tracked {
public:
    virtual ~BattleProxySystemModel() = default;

    // The player's group in this battle, him included; 0 alone. A group of two has no battle without both.
    int GroupSize = 0;

    Subject<OnSpawnCharactersData> OnSpawnCharacters;
    Subject<OnChangeRoomStateData> OnChangeRoomState;
    Subject<OnRespawnData> OnRespawn;
    Subject<OnHitData> OnHit;
    Subject<OnDeadData> OnDead;
    Subject<OnHealData> OnHeal;
    Subject<OnUsingMedKitsData> OnUsingMedKits;
    Subject<OnUpdateStatsData> OnUpdateStatsDamage;
    Subject<OnUpdateStatsData> OnUpdateStatsKills;
    Subject<OnUpdateStatsData> OnUpdateStatsDeath;
    Subject<OnUpdateStatsData> OnUpdateStatsPoints;
    Subject<OnBattleEndData> OnBattleEnd;
    Subject<int> OnBattleTimer;  // Seconds left.
    Subject<OnConsumableItemsChangedData> OnConsumableItemsChanged;
    Subject<OnTeamPointsChangedData> OnTeamPointsChanged;
    Subject<std::vector<BattleEventData>> OnBattleEvent;
    Subject<OnConsumableCoolDownTimerData> OnConsumableCoolDownTimer;
    ObservableValue<int> OnStartTimer;
    ObservableValue<OnPointStatusData> OnPointStatus;
    Subject<SpawnData> OnSpawnCharacter;  // One who joins late.
    Subject<int> OnDisconnected;          // A player id.
    Subject<std::string> OnLeave;         // A user id.
    Subject<OnConnectionRepairData> OnConnectionRepair;
    Subject<OnThrowGrenadeData> OnThrowGrenade;
    Subject<int> OnStartThrowGrenade;  // A player id.
};

}  // namespace Tavrin::Ostra::Client
