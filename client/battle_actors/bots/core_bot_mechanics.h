// Hands what a bot's brain wants to its character's control, as the touch sticks do for the local player.
#pragma once

#include "client/battle_actors/character/character_control.h"

namespace Tavrin::Ostra::Client {

class CoreBotMechanics {
public:
    explicit CoreBotMechanics(CharacterControlBot& controller) : controller(controller) {}

    void Move(Vec2 stick) const { controller->Move(stick); }
    void Rotate(Vec2 delta) const { controller->Rotate(delta); }
    void Jump() const { controller->Jump(); }

private:
    Handle<CharacterControlBot> controller;
};

}  // namespace Tavrin::Ostra::Client
