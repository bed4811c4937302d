// The gateway of the offline battle: hands actions to the referee, places respawns, shows drops and stops the bots at
// the end.
#pragma once

#include "client/battle_flow/offline/battle_single_proxy.h"
#include "client/battle_model/gateway/battle_proxy_system.h"

namespace Tavrin::Ostra::Client {

class BattleMatchTDMController;
class BattleModelTDM;
class CoreBotSystem;
class DropItemsFactory;

// Serves as the client's way to the referee and as the referee's way back to the client. It stores
// references to everything but the base's model, so the objects given to the constructor have to
// outlive it.
class BattleProxySystemSingle final : public BattleProxySystemOffline {
public:
    BattleProxySystemSingle(BattleProxySystemModel& model, BattleModelTDM& battleModel,
                            const BattleMatchTDMController& battleMatchController,
                            IBattleSingleProxy& battleSingleProxy, CoreBotSystem& coreBotSystem,
                            DropItemsFactory& dropItemsFactory)
        : BattleProxySystemOffline(model),
          battleModel(battleModel),
          battleMatchController(battleMatchController),
          battleSingleProxy(battleSingleProxy),
          coreBotSystem(coreBotSystem),
          dropItemsFactory(dropItemsFactory) {}

    // Raised by `Quit` while the battle is still whole.
    Subject<bool> PreLeaveBattleRequested;

    void UseMedKit(PlayerModelBase& playerModel) override;
    void Hit(int attakerId, int targetId, float distance, const std::string& contentWeaponId, HitZoneType hitZoneType,
             Vec3 hitPosition, Vec3 hitDirection) override;
    void GrenadeHit(int attakerId, int targetId, float distance, Vec3 hitPosition, Vec3 hitDirection) override;
    Task<BattlePurchaseResponse> PurchaseBattleItem(std::string storeItemId) override;
    // No player is passed, because the referee acts for the local player here.
    void StartThrowGrenade() override { battleSingleProxy.StartThrowGrenade(); }
    // Serves bots as well as the local player; the choice of spawn point differs between them.
    void Respawn(PlayerModelBase& playerModel) override;
    // This is only a request. If the referee accepts it, the weapon arrives through OnPickUpWeapon
    // and the drop then goes through OnRemoveWeaponDrop.
    void CollectWeaponDrop(const std::string& guid) override { battleSingleProxy.CollectDrop(guid); }
    // An ordinary departure is a quit without error, so it raises the same two signals.
    void Leave() override { Quit(false); }
    void Quit(bool error) override;

    // Extends the base class's handling, which runs first.
    void OnBattleEnd(const OnBattleEndData& data) override;
    void OnWeaponDrop(const OnWeaponDropItemData& data) override;
    void OnRemoveWeaponDrop(const std::string& dropGuid) override;
    void OnPickUpWeapon(const std::string& weaponContentId, const std::string& weaponSkinId, int grade) override;

private:
    // Supplies the room state, the local player and the list of players.
    BattleModelTDM& battleModel;
    const BattleMatchTDMController& battleMatchController;
    // Held as an interface, so the gateway does not depend on the concrete referee.
    IBattleSingleProxy& battleSingleProxy;
    CoreBotSystem& coreBotSystem;
    DropItemsFactory& dropItemsFactory;
};

}  // namespace Tavrin::Ostra::Client
