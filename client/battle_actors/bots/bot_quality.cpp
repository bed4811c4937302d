#include "client/battle_actors/bots/bot_quality.h"

#include <utility>

namespace Tavrin::Ostra::Client {

BotQuality BotQualityController::GetBotQuality(float singleModeProgress) {
    constexpr std::pair<float, float> DamageBelow[] = {{0.001F, 0.25F},   {0.00101F, 0.375F}, {0.00351F, 0.5F},
                                                       {0.01251F, 0.75F}, {0.025F, 1.0F},     {0.05F, 1.25F},
                                                       {0.075F, 1.5F},    {0.1F, 1.75F},      {1.0F, 2.0F}};
    for (const auto& [progress, damageMod] : DamageBelow) {
        if (singleModeProgress < progress) return {damageMod};
    }
    // A player who stands exactly at the limit, like one whose progress is undefined, meets milder bots.
    return {singleModeProgress > 1 ? 2.0F : 0.75F};
}

}  // namespace Tavrin::Ostra::Client
