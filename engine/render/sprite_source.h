// A component that is drawn as sprites, which it makes anew for each camera that sees its layer.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class SpriteBatch;

// The cells of effects/sprites.svg, row by row.
enum class Sprite { Glow, Puff, Star, Flame, Spark, Chip, Ring, Hole };

class SpriteSource : public Component {
public:
    virtual void AddSprites(SpriteBatch& batch) const = 0;

protected:
    void OnEnabled() override;
};

}  // namespace engine
