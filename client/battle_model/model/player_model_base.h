// The battle's record of one participant, and its link to the character in the scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/battle_model/model/player_character_models.h"
#include "client/battle_model/model/player_statistics_model.h"
#include "client/battle_model/model/player_visual_controller_base.h"
#include "client/battle_model/model/player_weapons_model.h"

namespace Tavrin::Ostra::Client {

// Always owned by a shared_ptr, so a character may keep its model after the player has left.
class PlayerModelBase : public std::enable_shared_from_this<PlayerModelBase> {
public:
    virtual ~PlayerModelBase() = default;

    std::string UserId;
    std::string UserNickname;
    int PlayerId = 0;
    bool IsSelf = false;
    int Team = 0;
    int Index = 0;  // The user's index, by which friends know each other.
    int Level = 0;
    std::vector<int> Friends;
    ObservableValue<bool> Active;   // Connected.
    ObservableValue<bool> Spawned;  // In play.
    PlayerHealthModel HealthModel;
    PlayerWeaponsModel WeaponsModel;
    PlayerStatisticsModel StatisticsModel;
    PlayerDamageFlagedModel DamageFlagedModel;
    std::vector<std::string> CustomizationItems;
    OrderedMap<std::string, int> ColorIndices;

    // Both are null before the character is built and after it is destroyed.
    PlayerVisualControllerBase* VisualController() const { return visualController.Get(); }
    Node* RootObject() const { return visualController ? &visualController->GetNode() : nullptr; }
    // Also null when the character is of another kind.
    template <class Controller>
    Controller* VisualControllerAs() const {
        return dynamic_cast<Controller*>(VisualController());
    }
    virtual void SetVisualController(PlayerVisualControllerBase& controller) { visualController = controller; }

    // Takes who the player is, what it wears and what it carries from its spawn record.
    void Describe(const SpawnData& data);
    // Main weapons come first, then pistols and blades.
    void ReplaceWeapons(const std::vector<PlayerWeapon>& weapons);

    void Deinit();
    void ForceDeinit();

private:
    Handle<PlayerVisualControllerBase> visualController;
};

}  // namespace Tavrin::Ostra::Client
