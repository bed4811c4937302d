// The steps that everything with a vertex buffer takes to hand it to the graphics library.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/render/gpu/gl_object.h"

namespace engine {

struct VertexAttribute {
    int Components = 0;
    unsigned Type = 0;
    std::size_t Offset = 0;
    bool Normalized = false;
};

// Leaves the buffer bound.
void FillBuffer(GlObject& buffer, unsigned target, std::span<const std::byte> bytes, unsigned usage);
// Gives the attributes the locations 0, 1, 2... of the bound vertex array.
void DescribeVertices(std::size_t stride, std::initializer_list<VertexAttribute> attributes);

}  // namespace engine
