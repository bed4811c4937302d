// Finds the content that describes a weapon parameter or a rarity.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {

class ParameterSystem final : public IGameSystem {
public:
    // Null when the content has none.
    static const ParameterContentDataDocument* GetParameterContent(ParameterType parameterType);
    static const QualityContentDataDocument* GetQualityContent(QualityType qualityType);
};

}  // namespace Tavrin::Ostra::Client
