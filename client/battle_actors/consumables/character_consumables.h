// The local player's medkits and grenades. The referee keeps their counts; these only use them and time the cooldowns.
#pragma once

#include <memory>
#include <string>

#include "client/battle_actors/roots/character_visual_controller.h"

namespace Tavrin::Ostra::Client {

class CharacterPlayerSelf;
class FirstPersonView;
class PlayerSelfModel;
struct PlayerConsumableItem;

// A consumable as it is seen in the first-person hands.
class ConsumableFpView final : public Component {
public:
    explicit ConsumableFpView(const FirstPersonView& hands);

    void SetVisible(bool val);
};

// What the two controllers are wired to.
struct ConsumablesContext {
    Node& Holder;
    FirstPersonView& Hands;
    CharacterPlayerSelf& PlayerSelf;
    PlayerSelfModel& Player;
    const CharacterContext& Battle;
};

// Lasts for one life.
class ConsumablesController {
public:
    void SetVisible(bool val) { fpView.SetVisible(val); }

protected:
    ConsumablesController(const ConsumablesContext& context, std::shared_ptr<PlayerConsumableItem> item,
                          const std::string& resourceId);

    void ShowInUseFor(Duration duration);
    void StartCooldown(int seconds);

    ConsumablesContext context;
    std::shared_ptr<PlayerConsumableItem> item;

private:
    ConsumableFpView& fpView;
    Subscription inUse;
    Subscription cooldown;
};

class ConsumablesMedkitsController final : public ConsumablesController {
public:
    explicit ConsumablesMedkitsController(const ConsumablesContext& context);

    // Does nothing at full health.
    void Use();
};

class ConsumablesGrenadeController final : public ConsumablesController {
public:
    explicit ConsumablesGrenadeController(const ConsumablesContext& context);
    ~ConsumablesGrenadeController();

    // The grenade leaves the hand when the throwing clip says so.
    void Use();

private:
    void Release();

    Subscription release;
};

class CharacterConsumables final : public Component {
public:
    void Init(PlayerSelfModel& playerSelfModel, const CharacterContext& battle);
    void Deinit();

    // Both are null while the player is dead.
    Client::ConsumablesMedkitsController* ConsumablesMedkitsController() const { return medkits.get(); }
    Client::ConsumablesGrenadeController* ConsumablesGrenadeController() const { return grenades.get(); }

private:
    std::shared_ptr<PlayerSelfModel> player;
    Node* consumablesProxy = nullptr;
    std::unique_ptr<Client::ConsumablesMedkitsController> medkits;
    std::unique_ptr<Client::ConsumablesGrenadeController> grenades;
};

}  // namespace Tavrin::Ostra::Client
