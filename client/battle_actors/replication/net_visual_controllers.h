// The roots of the characters of an online battle: the local player's, which reports, and the others', which follow.
#pragma once

#include "client/battle_actors/roots/player_self_visual_controller.h"

namespace Tavrin::Ostra::Client {

class BattleProxySystemOnlineModel;
class CharacterNetExternal;
class CharacterNetInternal;
class CharacterPlayerNet;
class IBattleNetPlayerSyncProxy;
class PlayerOtherModel;

class PlayerSelfNetVisualController final : public PlayerSelfVisualController {
public:
    PlayerSelfNetVisualController();

    void Inject(PlayerSelfModel& model, const CharacterContext& battle, IBattleNetPlayerSyncProxy& proxy);
    void Init() override;
    void Deinit() override;
    // Sends the character's whole state, as at the start of a life.
    void ReportAfresh();

private:
    CharacterNetInternal& characterNetInternal;
    IBattleNetPlayerSyncProxy* battleNetPlayerSyncProxy = nullptr;
};

class ReplicantPlayerVisualController final : public CharacterVisualController, public SoldierAnchors {
public:
    ReplicantPlayerVisualController();

    // Once, before the first Init.
    void Inject(PlayerOtherModel& model, const CharacterContext& battle, BattleProxySystemOnlineModel& battleStreams);
    void Init() override;
    void Die(Vec3 hitPosition, Vec3 hitDirection) override;
    void Deinit() override;
    void ForceDeinit() override;

    Client::CharacterNetExternal& CharacterNetExternal() const { return characterNetExternal; }

private:
    CharacterPlayerNet& characterPlayerNet;
    Client::CharacterNetExternal& characterNetExternal;
    std::shared_ptr<PlayerOtherModel> playerModel;
    const SystemBattleConfig* systemBattleConfig = nullptr;
    Handle<BattleProxySystemOnlineModel> streams;
};

}  // namespace Tavrin::Ostra::Client
