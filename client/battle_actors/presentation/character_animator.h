// Relays the events of a view's animation clips to the game.
#pragma once

#include "common/prelude.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

// Its node has the Animator.
class CharacterAnimator final : public Component {
public:
    CharacterAnimator();

    Subject<> OnShellCommand;
    Subject<int> OnStepCommand;
    Subject<> OnThrowGrenadeCommand;

    void OnShell() { OnShellCommand.Emit(); }
    void OnThrowGrenade() { OnThrowGrenadeCommand.Emit(); }
};

}  // namespace Tavrin::Ostra::Client
