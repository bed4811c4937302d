// How hard bots hit the local player: gently at first, harder as the player gets on in the single-player mode.
#pragma once

namespace Tavrin::Ostra::Client {

struct BotQuality {
    float DamageMod = 1;
};

namespace BotQualityController {
// The progress is the player's points over the points that count as full progress.
BotQuality GetBotQuality(float singleModeProgress);
}  // namespace BotQualityController

}  // namespace Tavrin::Ostra::Client
