// Plays the local player by touch alone: the left thumb on the stick, and the right one dragging across the screen.
#pragma once

#include <memory>

#include "client/battle_model/model/player_self_model.h"
#include "engine/input/input.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

// No call runs a frame: give each thumb one order for every frame, so that they work at once.
class Thumbs {
public:
    explicit Thumbs(std::shared_ptr<PlayerSelfModel> player) : self(std::move(player)) {}

    void Push(Vec2 stickValue);
    void LookAt(Vec3 point);
    void WalkTo(Vec3 point);
    void LiftLeft();
    void LiftBoth();

private:
    std::shared_ptr<PlayerSelfModel> self;
    Input& input = Loop::Service<Input>();
    std::optional<Vec2> stickCenter;
    std::optional<Vec2> lookPoint;
};

}  // namespace Tavrin::Ostra::Client
