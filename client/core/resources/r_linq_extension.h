// A walk over any sequence.
#pragma once

namespace Tavrin::Ostra::Client::RLinqExtension {

// In order; what the action throws ends the walk.
template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
    for (auto&& element : sequence) action(element);
}

}  // namespace Tavrin::Ostra::Client::RLinqExtension
