// The offline battle's side of its players' fights. The battle's referee decides hits, deaths, kills, assists and heals
// over the players as its model holds them; this writes each outcome into the model and announces it through the
// gateway, as a room would, and keeps what only a battle against bots has: the bots' damage, the team points, the drops
// and the local player's consumables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/battle_actors/bots/bot_quality.h"
#include "client/battle_flow/offline/battle_single_proxy.h"
#include "common/referee/battle_referee.h"

namespace Tavrin::Ostra::Client {

class BattleModelTDM;
class BattleProxySystem;
class MetaSystem;
class RoomDropController;
struct SingleTDMGameModel;

class SingleTDMGamePlayerController final : public IBattleSingleProxy, public TaskOwner {
public:
    SingleTDMGamePlayerController(BattleModelTDM& battleModel, SingleTDMGameModel& gameModel,
                                  RoomDropController& roomDropController, MetaSystem& metaSystem);

    void Init(BattleProxySystem& battleProxySystem, BotQuality quality);
    void Deinit();

    // What the local player has in the bag, of which the hand is filled.
    void SetAmount(ConsumableType type, int amount);
    // Reports the local player's result; the meta client sees it delivered, and the lobby waits for that.
    void SetBattleResult(TeamType winner, bool hasBattleFinished);

    void Respawn(const PlayerModelBase& playerModel, Vec3 position, Quat rotation) override;
    void Hit(int attakerId, const HitSync& sync) override;
    void GrenadeHit(int attakerId, int targetId, float distance, Vec3 hitPosition, Vec3 hitDirection) override;
    void UseMedKit() override;
    void StartThrowGrenade() override;
    Task<BattlePurchaseResponse> PurchaseBattleItem(std::string storeItemId) override;
    void CollectDrop(const std::string& dropGuid) override;

private:
    // What the kill feed and the hit marks tell of a blow.
    struct Mark {
        std::string WeaponContentId;
        Vec3 Position{0};
        Vec3 Direction{0};
    };

    // A killing blow's outcome, with the killer as the referee left it.
    struct KillOutcome {
        StrikeOutcome Outcome;
        Fighter Killer;
    };

    Fighter* FighterOf(int playerId);
    void Strike(int attakerId, int targetId, Blow blow, const Mark& mark);
    void OnDead(PlayerModelBase& killer, PlayerModelBase& target, const Blow& blow, const Mark& mark,
                const KillOutcome& kill);
    void Kill(PlayerModelBase& killer, const KillOutcome& kill);
    void ApplyBattleEvent(PlayerModelBase& player, const std::vector<BattleEvent>& events);

    bool TakeFromHand(ConsumableType type);
    void AnnounceAmounts(ConsumableType type, int changeInHand);
    void RefillHand(ConsumableType type);
    Task<> Heal();

    BattleModelTDM& battleModel;
    SingleTDMGameModel& gameModel;
    RoomDropController& roomDropController;
    MetaSystem& metaSystem;
    BattleProxySystem* gateway = nullptr;
    BotQuality botQuality;
    std::map<ConsumableType, int> bag;
    // The players as the referee read them for the decision at hand, by id.
    std::map<int, Fighter> fighters;
    BattleReferee referee;
};

}  // namespace Tavrin::Ostra::Client
