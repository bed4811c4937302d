/*
 * Casts a ray down from the node and lays a dark glow quad on the ground it hits, turned to the
 * slope; with no ground within Reach it draws nothing.
 */
#include "engine/effects/blob_shadow.h"

#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_batch.h"

namespace engine {

void BlobShadow::AddSprites(SpriteBatch& batch) const {
    constexpr float Reach = 3;
    constexpr float Lift = 0.04F;
    const auto ground = Physics::Raycast(GetNode().Position(), -Axis::Up, Reach, MaskOf(Layers::Default));
    if (!ground) return;

    const Quat lying = FromToRotation(Axis::Up, ground->Normal);
    // Full at a distance of 1, gone at Reach: at 2 the darkness is 0.31.
    const float darkness = 0.62F * InverseLerp(Reach, 1, ground->Distance);
    batch.AddQuad(Sprite::Glow, ground->Point + ground->Normal * Lift, lying * Axis::Right * radius,
                  lying * Axis::Forward * radius, Vec4(0, 0, 0, darkness));
}

}  // namespace engine
