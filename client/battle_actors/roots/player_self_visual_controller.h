// The roots of the local player's character: they start its components at each spawn and stop them at each death.
#pragma once

#include <memory>

#include "client/battle_actors/roots/character_visual_controller.h"

namespace Tavrin::Ostra::Client {

class CharacterAutoAim;
class CharacterConsumables;
class CharacterControl;
class CharacterEquipementCollector;
class CharacterHits;
class CharacterMelee;
class CharacterPlayerSelf;
class CharacterWeapons;
class PlayerSelfModel;

class PlayerSelfVisualController : public SteeredVisualController {
public:
    PlayerSelfVisualController();

    // Once, before the first Init.
    void Inject(PlayerSelfModel& model, const CharacterContext& battle);
    void Init() override;
    void Deinit() override;
    void ForceDeinit() override;

    Client::CharacterControl& CharacterControl() const { return characterControl; }
    Client::CharacterWeapons& CharacterWeapons() const { return characterWeapons; }
    Client::CharacterAutoAim& CharacterAutoAim() const { return characterAutoAim; }
    Client::CharacterConsumables& CharacterConsumables() const { return characterConsumables; }
    Client::CharacterEquipementCollector& CharacterEquipementCollector() const { return characterEquipementCollector; }

protected:
    std::shared_ptr<PlayerSelfModel> playerSelfModel;

private:
    // Each finds the ones above it on the body.
    Client::CharacterWeapons& characterWeapons;
    Client::CharacterAutoAim& characterAutoAim;
    Client::CharacterPlayerSelf& characterPlayerSelf;
    Client::CharacterConsumables& characterConsumables;
    Client::CharacterMelee& characterMelee;
    Client::CharacterControl& characterControl;
    Client::CharacterEquipementCollector& characterEquipementCollector;
};

// Against bots, whose shots are resolved on this device and so need something to strike.
class PlayerSelfSingleVisualController final : public PlayerSelfVisualController {
public:
    PlayerSelfSingleVisualController();

    void Init() override;
    void Deinit() override;

    // What bots aim at. It hangs below the eyes.
    Node& BotTrigger() const;
    Client::CharacterHits& CharacterHits() const { return *characterHits; }

private:
    Handle<Client::CharacterHits> characterHits;
    Client::CharacterAutoAimTrigger& characterAutoAimTrigger;
};

class TutorialPlayerVisualController final : public PlayerSelfVisualController {};

}  // namespace Tavrin::Ostra::Client
