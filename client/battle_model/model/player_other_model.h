// Any player but the local one: a remote player, a bot or a practice target.
#pragma once

#include "client/battle_model/model/player_model_base.h"

namespace Tavrin::Ostra::Client {

class BotPlayerVisualController;
class ReplicantPlayerVisualController;
class TutorialTargetVisualController;

class PlayerOtherModel : public PlayerModelBase {
public:
    bool IsEnemy = false;

    // Null while there is no character, or one that offers no anchors.
    IPlayerVisualDataProvider* PlayerVisualDataProvider() const { return VisualController() ? provider : nullptr; }

    void SetVisualController(PlayerVisualControllerBase& controller) override {
        PlayerModelBase::SetVisualController(controller);
        provider = dynamic_cast<IPlayerVisualDataProvider*>(&controller);
    }

private:
    IPlayerVisualDataProvider* provider = nullptr;
};

// Each of these kinds gives its character as the type that goes with it, or null for a character of another type. The
// getters are templates, so that only their callers need to know the characters' types.

// Every other player that a referee spawns, bots included.
class ReplicantPlayerModel final : public PlayerOtherModel {
public:
    template <class Controller = ReplicantPlayerVisualController>
    Controller* VisualController() const {
        return VisualControllerAs<Controller>();
    }
};

class PlayerBotModel final : public PlayerOtherModel {
public:
    template <class Controller = BotPlayerVisualController>
    Controller* VisualController() const {
        return VisualControllerAs<Controller>();
    }
};

class TutorialTargetPlayerModel final : public PlayerOtherModel {
public:
    template <class Controller = TutorialTargetVisualController>
    Controller* VisualController() const {
        return VisualControllerAs<Controller>();
    }
};

}  // namespace Tavrin::Ostra::Client
