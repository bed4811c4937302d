/*
 * Collects a body's hit zones once, at construction, and switches them as a group. Init gives each
 * zone's provider the player model, from which whoever strikes the zone can read whose it is.
 */
#include "client/battle_actors/character/character_hits.h"

#include "client/battle_actors/tags.h"
#include "client/battle_model/model/player_model_base.h"
#include "engine/data/enum_names.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"

namespace Tavrin::Ostra::Client {

void CharacterPlayerModelDataProvider::Init(PlayerModelBase& playerModel) {
    // The model must already be owned by a shared_ptr, or shared_from_this fails. The provider
    // then shares that ownership.
    PlayerModel = playerModel.shared_from_this();
}

CharacterHitZone::CharacterHitZone(HitZoneType zoneType)
    : zoneType(zoneType), provider(GetNode().Add<Client::CharacterPlayerModelDataProvider>()) {}

void CharacterHitZone::Init(PlayerModelBase& playerModel) {
    // The owner is set before the node goes live, so a zone that can be struck already names its
    // player.
    provider.Init(playerModel);
    GetNode().SetActive(true);
}

void CharacterHitZone::Deinit() {
    GetNode().SetActive(false);
}

CharacterHits::CharacterHits() {
    GetNode().ForEach([this](Node& node) {
        if (node.Tag != Tags::HitZone) return;
        // A zone that is already there keeps its own type, and the model's "zone" is not read.
        auto* zone = node.Get<CharacterHitZone>();
        if (!zone)
            zone = &node.Add<CharacterHitZone>(ParseEnum<HitZoneType>(ExtrasOf(node)["zone"].AsString()).value());
        zones.emplace_back(zone);
        // Filed as one around the body: the bones' moves cost nothing until a shot comes near.
        if (auto* collider = node.Get<Collider>()) collider->SetGroup(&GetNode());
    });
    Deinit();
}

void CharacterHits::Init(PlayerModelBase& playerModel) {
    for (const auto& zone : zones) zone->Init(playerModel);
}

void CharacterHits::Deinit() {
    for (const auto& zone : zones) zone->Deinit();
}

}  // namespace Tavrin::Ostra::Client
