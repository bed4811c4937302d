// Which lobby features the player has unlocked, may see, and has not visited yet on this device.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

class FeatureHighlighterSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    bool CheckUsability(FeatureType featureType) const { return CheckByLevel(featureType); }
    bool CheckByLevel(FeatureType featureType) const;
    static bool CheckByLevel(FeatureType featureType, int currentLevel);
    // Shown even while it is locked.
    static bool CheckVisibility(FeatureType featureType);

    bool CheckNew(FeatureType featureType) const;
    // With either value, the feature is never new again.
    void ToggleFeatureLight(FeatureType featureType, bool isLighten);

private:
    IGameSystemLocator* gameSystemLocator = nullptr;
    MetaModel* metaModel = nullptr;
};

}  // namespace Tavrin::Ostra::Client
