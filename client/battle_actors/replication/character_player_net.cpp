/*
 * Marks a remote player's skin alive and shows the body on Init; Deinit clears the common
 * subscriptions before it leaves a corpse.
 */
#include "client/battle_actors/replication/character_player_net.h"

#include "client/battle_actors/presentation/character_skin.h"

namespace Tavrin::Ostra::Client {

void CharacterPlayerNet::Init(PlayerModelBase& model) {
    skin.IsDead.Set(false);
    ShowBody(model);
}

void CharacterPlayerNet::Deinit() {
    commonDisposable.Clear();
    skin.IsDead.Set(true);
    LeaveCorpse();
}

}  // namespace Tavrin::Ostra::Client
