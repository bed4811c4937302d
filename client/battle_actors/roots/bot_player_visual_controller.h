// The root of a bot's character.
#pragma once

#include <memory>

#include "client/battle_actors/roots/character_visual_controller.h"

namespace Tavrin::Ostra::Client {

class CharacterControlBot;
class CharacterPlayerBot;
class PlayerOtherModel;
class WeaponBot;

class BotPlayerVisualController final : public SteeredVisualController, public SoldierAnchors {
public:
    BotPlayerVisualController();

    // Once, before the first Init.
    void Inject(PlayerOtherModel& model, const CharacterContext& battle);
    void Init() override;
    void Deinit() override;
    void ForceDeinit() override;
    // Holds its fire for good, or until the next Init.
    void DeinitWeapon();

    CharacterControlBot& CharacterControl() const { return characterControl; }
    Client::CharacterPlayerBot& CharacterPlayerBot() const { return characterPlayerBot; }
    // Pitches with the bot's aim.
    Node& PsedoFpCameraPoint() const { return psedoFpCameraPoint; }

private:
    Node& weaponShootPoint;
    Node& psedoFpCameraPoint;
    Handle<WeaponBot> weapon;
    Client::CharacterPlayerBot& characterPlayerBot;
    CharacterControlBot& characterControl;
    std::shared_ptr<PlayerModelBase> playerModel;
};

}  // namespace Tavrin::Ostra::Client
