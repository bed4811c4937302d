// The glue of a bot's character, which also arms it and asks for its next life.
#pragma once

#include "client/battle_actors/character/character_player.h"

namespace Tavrin::Ostra::Client {

class BattleModel;
class BattleProxySystem;
class WeaponBot;
struct SystemBattleConfig;

class CharacterPlayerBot final : public CharacterPlayerOther {
public:
    CharacterPlayerBot(WeaponBot& weapon, Node& weaponShootPoint);

    void Init(PlayerModelBase& model, BattleProxySystem& gateway);
    void PostInit(const BattleModel& battleModel, const SystemBattleConfig& systemBattleConfig);
    void Deinit();
    void ForceDeinit();

    // Calls off the respawn that is pending, if there is one.
    void DisableAutoRespawn() { autoRespawn.Dispose(); }

private:
    CharacterMovement& movement;
    CharacterRotation& rotation;
    Handle<WeaponBot> weapon;
    Node& weaponShootPoint;
    Handle<BattleProxySystem> battleProxySystem;
    Subscription autoRespawn;
};

}  // namespace Tavrin::Ostra::Client
