// The local player, with the models that only one's own character needs.
#pragma once

#include <memory>
#include <vector>

#include "client/battle_model/model/player_model_base.h"

namespace Tavrin::Ostra::Client {

class PlayerSelfVisualController;
struct MetaPackage;

class PlayerSelfModel final : public PlayerModelBase {
public:
    explicit PlayerSelfModel(std::shared_ptr<Client::MetaPackage> metaPackage = nullptr,
                             const std::vector<ConsumableItem>& consumables = {});

    const std::shared_ptr<Client::MetaPackage> MetaPackage;  // Null in the tutorial.
    PlayerConsumableItemsModel ConsumableItemsModel;
    PlayerEquipementCollectorModel EquipementCollectorModel;
    PlayerAutoAimModel AutoAimModel;
    PlayerMeleeModel MeleeModel;

    std::shared_ptr<PlayerSelfModel> Shared() { return std::static_pointer_cast<PlayerSelfModel>(shared_from_this()); }
    // Null while there is no character. A template, so that only its callers need to know the character's type.
    template <class Controller = PlayerSelfVisualController>
    Controller* SelfVisualController() const {
        return VisualControllerAs<Controller>();
    }
};

}  // namespace Tavrin::Ostra::Client
