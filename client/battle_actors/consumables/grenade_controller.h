// Sets off a grenade of the local player, by its fuse or at an enemy's feet, and reports whom the blast reaches.
#pragma once

#include <string>

#include "client/battle_actors/roots/character_visual_controller.h"

namespace engine {
class Collider;
class TriggerSensor;
}  // namespace engine

namespace Tavrin::Ostra::Client {

class GrenadeView;

// Goes on the node of a GrenadeView.
class GrenadeController final : public Component {
public:
    GrenadeController();

    // Lights the fuse. The grenade outlives its thrower, but not the battle.
    void Init(std::string grenadeGuid, const CharacterContext& battle);

private:
    bool IsBattleOn() const;
    void OnTouched(const Collider& collider);
    void Detonate();
    void SetHits();
    void Discard();

    GrenadeView& grenadeView;
    TriggerSensor& detonateSensor;
    std::string guid;
    CharacterContext context;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
