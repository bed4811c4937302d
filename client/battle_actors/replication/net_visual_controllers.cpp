/*
 * Starts and stops, life by life, the two kinds of character in an online battle. The local root
 * wraps the shared self root and adds a reporter that runs only while the character is up. The
 * replicant root starts its own components and feeds them from the battle streams, picked by
 * player id. In both, Inject supplies what Init dereferences, and isInited makes a repeated Init
 * or Deinit do nothing.
 */
#include "client/battle_actors/replication/net_visual_controllers.h"

#include "client/battle_actors/character/character_audio.h"
#include "client/battle_actors/character/character_auto_aim.h"
#include "client/battle_actors/replication/character_net_external.h"
#include "client/battle_actors/replication/character_net_internal.h"
#include "client/battle_actors/replication/character_player_net.h"
#include "client/battle_model/gateway/battle_proxy_system_online_model.h"
#include "client/battle_model/model/player_other_model.h"
#include "client/battle_model/model/player_self_model.h"

namespace Tavrin::Ostra::Client {

PlayerSelfNetVisualController::PlayerSelfNetVisualController()
    : characterNetInternal(Body().Add<CharacterNetInternal>()) {}

void PlayerSelfNetVisualController::Inject(PlayerSelfModel& model, const CharacterContext& battle,
                                           IBattleNetPlayerSyncProxy& proxy) {
    PlayerSelfVisualController::Inject(model, battle);
    battleNetPlayerSyncProxy = &proxy;
}

void PlayerSelfNetVisualController::Init() {
    // The base has the same check, but its early return would not stop the report below: a
    // repeated Init would send the whole state again.
    if (isInited) return;
    PlayerSelfVisualController::Init();
    ReportAfresh();
}

void PlayerSelfNetVisualController::Deinit() {
    // The reporter stops first, so that nothing the base resets while it shuts down is sent to the
    // room as the player's doing.
    characterNetInternal.Deinit();
    PlayerSelfVisualController::Deinit();
}

void PlayerSelfNetVisualController::ReportAfresh() {
    // Between lives this does nothing. During one, the reporter's Init drops its old subscriptions
    // first, so a repeat does not double them.
    if (isInited) characterNetInternal.Init(*playerSelfModel, *battleNetPlayerSyncProxy);
}

ReplicantPlayerVisualController::ReplicantPlayerVisualController()
    : SoldierAnchors(Body()),
      characterPlayerNet(Body().Add<CharacterPlayerNet>()),
      characterNetExternal(Body().Add<Client::CharacterNetExternal>()) {}

void ReplicantPlayerVisualController::Inject(PlayerOtherModel& model, const CharacterContext& battle,
                                             BattleProxySystemOnlineModel& battleStreams) {
    // Shares ownership, so the model lives at least as long as this root. The downcast needs no
    // check, as the argument is already a PlayerOtherModel.
    playerModel = std::static_pointer_cast<PlayerOtherModel>(model.shared_from_this());
    systemBattleConfig = battle.SystemBattleConfig;
    streams = battleStreams;
}

void ReplicantPlayerVisualController::Init() {
    if (isInited) return;
    InitPresentation(*playerModel, *systemBattleConfig);
    characterPlayerNet.Init(*playerModel);
    characterPlayerNet.ActiveAutoShootingTrigger(playerModel->IsEnemy);
    characterNetExternal.Init(playerModel->PlayerId, *streams);
    CharacterAutoAimTrigger().Init(CharacterSkin());
    characterPlayerNet.PostInit();
    isInited = true;
}

// The hands are emptied from here: Deinit would end a subscription to the death before it was served.
void ReplicantPlayerVisualController::Die(Vec3 hitPosition, Vec3 hitDirection) {
    // The base's Die calls Deinit, which clears the flag, so a second death in the same life
    // returns here and does not restart the ragdoll.
    if (!isInited) return;
    characterNetExternal.Die();
    CharacterVisualController::Die(hitPosition, hitDirection);
}

void ReplicantPlayerVisualController::Deinit() {
    // The flag falls before the teardown, so a Deinit reached from within one of the calls below
    // returns at once.
    if (!std::exchange(isInited, false)) return;
    CharacterAudio().Deinit();
    characterPlayerNet.Deinit();
    characterNetExternal.Deinit();
    DeinitViews();
}

void ReplicantPlayerVisualController::ForceDeinit() {
    characterPlayerNet.ForceDeinit();
}

}  // namespace Tavrin::Ostra::Client
