// Tells the HUD when a quick blow would reach the enemy that the aim assist has locked, and strikes it.
#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

class PlayerModelBase;
class PlayerSelfModel;

class CharacterMelee final : public Component {
public:
    void Init(PlayerSelfModel& playerSelfModel);
    void Deinit();
    void MeleeAttack();

private:
    void OnTarget(const std::shared_ptr<PlayerModelBase>& target);

    std::shared_ptr<PlayerSelfModel> player;
    Subscription following;
    Subscription measuring;
};

}  // namespace Tavrin::Ostra::Client
