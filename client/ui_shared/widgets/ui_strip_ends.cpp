#include "client/ui_shared/widgets/ui_strip_ends.h"

namespace Tavrin::Ostra::Client {

namespace {

// Less than this of the strip beyond an end is the strip's own padding, not a card.
constexpr float Slack = 12;

}  // namespace

void FollowStripEnds(ui::ScrollView& strip, ui::Element& startShade, ui::Element& endShade,
                     DisposableGroup& whileShown) {
    const auto refresh = [&strip, &startShade, &endShade] {
        startShade.SetActive(strip.Position() > Slack);
        endShade.SetActive(strip.Position() < strip.Range() - Slack);
    };
    whileShown += strip.PositionChanged.Subscribe(refresh);
    whileShown += strip.ContentResized.Subscribe(refresh);
    refresh();
}

}  // namespace Tavrin::Ostra::Client
