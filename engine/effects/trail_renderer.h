// Leaves a fading streak along the path of its node.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite_source.h"

namespace engine {

struct TrailStyle {
    // Seconds that a point of the path stays.
    float Lifetime = 0.3F;
    float HeadWidth = 0.05F;
    float TailWidth = 0.05F;
    Color HeadColor = {};
    Color TailColor = {1, 1, 1, 0};
    bool Additive = false;
};

class TrailRenderer final : public SpriteSource {
public:
    explicit TrailRenderer(const TrailStyle& style) : Style(style) {}

    TrailStyle Style;

    // Starts the path again from where the node is now.
    void Clear();

    void AddSprites(SpriteBatch& batch) const override;

private:
    struct Point {
        Vec3 Position;
        double Time;
    };

    void OnEnabled() override;
    void Record();

    std::vector<Point> path;
};

}  // namespace engine
