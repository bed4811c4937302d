// A soft dark spot on the ground below its node, which ties a figure to the baked light of the level.
#pragma once

#include "engine/render/sprite_source.h"

namespace engine {

class BlobShadow final : public SpriteSource {
public:
    explicit BlobShadow(float radius) : radius(radius) {}

    void AddSprites(SpriteBatch& batch) const override;

private:
    float radius;
};

}  // namespace engine
