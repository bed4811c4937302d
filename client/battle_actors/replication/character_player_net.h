// The glue of a remote player's character.
#pragma once

#include "client/battle_actors/character/character_player.h"

namespace Tavrin::Ostra::Client {

class CharacterPlayerNet final : public CharacterPlayerOther {
public:
    void Init(PlayerModelBase& model);
    void PostInit() { FollowSpeed(); }
    void Deinit();
    void ForceDeinit() { HideCorpseNow(); }
};

}  // namespace Tavrin::Ostra::Client
