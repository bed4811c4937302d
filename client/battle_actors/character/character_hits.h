// The colliders through which a character is hit, and how whoever strikes one learns whose it is.
#pragma once

#include <memory>
#include <vector>

#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

class PlayerModelBase;

class CharacterPlayerModelDataProvider final : public Component {
public:
    std::shared_ptr<PlayerModelBase> PlayerModel;

    void Init(PlayerModelBase& playerModel);
};

class CharacterHitZone final : public Component {
public:
    explicit CharacterHitZone(HitZoneType zoneType);

    HitZoneType ZoneType() const { return zoneType; }
    Client::CharacterPlayerModelDataProvider& CharacterPlayerModelDataProvider() const { return provider; }

    void Init(PlayerModelBase& playerModel);
    void Deinit();

private:
    HitZoneType zoneType;
    Client::CharacterPlayerModelDataProvider& provider;
};

// Switches a body's hit zones on and off together. They are the nodes tagged "HitZone" at or under its own, and they
// start switched off. One that is no CharacterHitZone yet becomes one, of the type its model names under "zone".
class CharacterHits final : public Component {
public:
    CharacterHits();

    void Init(PlayerModelBase& playerModel);
    void Deinit();

private:
    std::vector<Handle<CharacterHitZone>> zones;
};

}  // namespace Tavrin::Ostra::Client
