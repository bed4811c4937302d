// Which lobby features the player has unlocked, may see, and has not visited yet on this device.
#pragma once

#include <optional>
#include <utility>

#include "client/core/state_machine/game_system.h"
#include "common/content/content_enums.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class FeatureHighlighterSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    bool CheckUsability(FeatureType featureType) const { return CheckByLevel(featureType); }
    bool CheckByLevel(FeatureType featureType) const;
    static bool CheckByLevel(FeatureType featureType, int currentLevel);
    // The lowest level index at which the feature opens; none for a feature that no level opens.
    static std::optional<int> UnlockLevel(FeatureType featureType);
    // Shown even while it is locked.
    static bool CheckVisibility(FeatureType featureType);

    bool CheckNew(FeatureType featureType) const;
    // With either value, the feature is never new again.
    void ToggleFeatureLight(FeatureType featureType, bool isLighten);

    // Where a go button sends the player in the lobby itself: the lobby marks that feature once it shows. Kept until
    // a lobby takes it, since the lobby may open only after the request.
    void PointAt(FeatureType featureType);
    std::optional<FeatureType> TakePointed() { return std::exchange(pointed, std::nullopt); }
    Subject<> Pointed;

private:
    std::optional<FeatureType> pointed;
    IGameSystemLocator* gameSystemLocator = nullptr;
    MetaModel* metaModel = nullptr;
};

}  // namespace Tavrin::Ostra::Client
