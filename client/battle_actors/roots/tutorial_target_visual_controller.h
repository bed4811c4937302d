// The root of a practice target, which stands up while its player lives and lies down while it is dead.
#pragma once

#include <memory>

#include "client/battle_model/model/player_visual_controller_base.h"

namespace engine {
class Animator;
}

namespace Tavrin::Ostra::Client {

class CharacterHits;
class PlayerModelBase;

// Goes on an instance of the target dummy's model.
class TutorialTargetVisualController final : public PlayerVisualControllerBase, public IPlayerVisualDataProvider {
public:
    TutorialTargetVisualController();

    void Inject(PlayerModelBase& model);
    void Init() override;
    void Deinit() override;

    Node& GetUiAnchor() const override { return uiAnchor; }
    Node& GetCameraPoint() const override { return uiAnchor; }
    Node& GetAimTrigger() const override { return aimTrigger; }
    Node& GetFrendlyPlayerInfoAnchor() const override { return uiAnchor; }
    CollisionCamera* GetCollisionCamera() const override { return nullptr; }

private:
    void OnDead(bool val);

    CharacterHits& characterHits;
    Animator& animator;
    Node& arrow;
    Node& aimTrigger;
    Node& uiAnchor;
    std::shared_ptr<PlayerModelBase> playerModel;
    Subscription following;
};

}  // namespace Tavrin::Ostra::Client
