// The referee of the offline battle's players: settles hits, deaths, battle events and consumables, and announces each
// outcome through the gateway, as a room would.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/battle_actors/bots/bot_quality.h"
#include "client/battle_flow/offline/battle_single_proxy.h"

namespace Tavrin::Ostra::Client {

class BattleModelTDM;
class BattleProxySystem;
class MetaSystem;
class RoomDropController;
struct SingleTDMGameModel;

class SingleTDMGamePlayerController final : public IBattleSingleProxy, public TaskOwner {
public:
    SingleTDMGamePlayerController(BattleModelTDM& battleModel, SingleTDMGameModel& gameModel,
                                  RoomDropController& roomDropController, MetaSystem& metaSystem)
        : battleModel(battleModel),
          gameModel(gameModel),
          roomDropController(roomDropController),
          metaSystem(metaSystem) {}

    void Init(BattleProxySystem& battleProxySystem, BotQuality quality);
    void Deinit();

    // What the local player has in the bag, of which the hand is filled.
    void SetAmount(ConsumableType type, int amount);
    // Posts the local player's result; the reply is of no interest.
    void SetBattleResult(bool isVictory, bool hasBattleFinished);

    void Respawn(const PlayerModelBase& playerModel, Vec3 position, Quat rotation) override;
    void Hit(int attakerId, const HitSync& sync) override;
    void GrenadeHit(int attakerId, int targetId, float distance, Vec3 hitPosition, Vec3 hitDirection) override;
    void UseMedKit() override;
    void StartThrowGrenade() override;
    Task<BattlePurchaseResponse> PurchaseBattleItem(std::string storeItemId) override;
    void CollectDrop(const std::string& dropGuid) override;

private:
    struct Blow {
        int Damage = 0;
        std::string WeaponContentId;
        WeaponType Weapon{};
        HitZoneType Zone{};
        Vec3 Position{0};
        Vec3 Direction{0};
    };

    void Strike(int attakerId, int targetId, Blow blow);
    void OnDead(PlayerModelBase& killer, PlayerModelBase& target, const Blow& blow);
    void Kill(PlayerModelBase& killer, const PlayerModelBase& target, const Blow& blow);
    void SendAssist(const PlayerModelBase& target, const PlayerModelBase& killer);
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
    bool firstBlood = false;
};

}  // namespace Tavrin::Ostra::Client
