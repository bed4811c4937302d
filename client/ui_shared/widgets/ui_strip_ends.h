// The shades at the two ends of a strip of cards. Each shows while more of the strip lies beyond its end, so that a
// card cut by the edge of the screen reads as one of more to come, and the last card, once in view, stands clear.
#pragma once

#include "common/prelude.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/element.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

// Keeps both shades in step with the strip's position and length for as long as `whileShown` holds.
void FollowStripEnds(ui::ScrollView& strip, ui::Element& startShade, ui::Element& endShade,
                     DisposableGroup& whileShown);

}  // namespace Tavrin::Ostra::Client
