/*
 * Listens to the animator for as long as the component lives and turns two events, matched by
 * their exact names, into subjects. Other events are ignored.
 */
#include "client/battle_actors/presentation/character_animator.h"

#include "engine/animation/animator.h"

namespace Tavrin::Ostra::Client {

CharacterAnimator::CharacterAnimator() {
    whileAlive += GetNode().Require<Animator>().EventRaised.Subscribe([this](const std::string& event) {
        if (event == "OnShell") OnShell();
        if (event == "OnThrowGrenade") OnThrowGrenade();
    });
}

}  // namespace Tavrin::Ostra::Client
