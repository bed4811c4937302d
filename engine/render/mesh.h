// Triangles with vertex colours, optionally skinned. A mesh never changes, so any number of renderers share it.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/gpu/image.h"

namespace engine {

inline glm::vec4 ToVec4(Pixel pixel) {
    return glm::vec4(pixel.R, pixel.G, pixel.B, pixel.A) / 255.F;
}

inline Pixel ToPixel(glm::vec4 color) {
    const glm::u8vec4 bytes = glm::clamp(color, 0.F, 1.F) * 255.F + 0.5F;
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

struct Vertex {
    glm::vec3 Position{0};
    glm::vec3 Normal{0, 1, 0};
    Pixel Color{255, 255, 255, 255};
    std::array<std::uint8_t, 2> Bones{};
    // Out of 255; the first bone has the rest.
    std::uint8_t SecondWeight = 0;
    // 0, or which of the material's tints multiplies the colour, counted from 1.
    std::uint8_t Tint = 0;
};

struct MeshData {
    std::vector<Vertex> Vertices = {};
    std::vector<std::uint32_t> Indices = {};
    std::vector<glm::vec2> TextureCoordinates = {};
    // From the mesh's space to each bone's; empty for a rigid mesh.
    std::vector<glm::mat4> BindPoses = {};
};

class Mesh {
public:
    // What the smallest uniform store of OpenGL ES 3 holds beside the other uniforms.
    static constexpr int MaxBones = 64;

    // Throws when an index names no vertex, or a vertex no bone.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data; }
    int TriangleCount() const { return static_cast<int>(data.Indices.size() / 3); }
    const Bounds& LocalBounds() const { return bounds; }
    // How far from the bone its vertices reach; 0 for a bone that moves none.
    float BoneReach(std::size_t bone) const { return boneReach.at(bone); }

    // The sizes in metres below which the coarse copies lose their details.
    static constexpr std::array CoarseCells{0.05F, 0.1F, 0.2F};
    // A copy with smooth normals and fewer triangles: for the distance, and to be blown up into an outline.
    const Mesh& Coarse(std::size_t level) const;

    // A triangle's plane, normal of unit length along (b - a) x (c - a), and a ball around its corners.
    struct Face {
        glm::vec3 Normal;
        float Offset;
        glm::vec3 Center;
        float Radius;
    };
    const std::vector<Face>& Faces() const;

    void Draw() const;
    // Draws these triangles alone, named by their place in the mesh's list.
    void DrawTriangles(std::span<const std::uint32_t> triangles) const;

private:
    void Bind() const;
    void Upload() const;
    void MakeFaces() const;
    // The library is given indices of two bytes when every vertex can be named with them.
    bool HasShortIndices() const;
    unsigned IndexType() const;

    MeshData data;
    Bounds bounds;
    std::vector<float> boneReach;
    // Worked out on first reading, which the scene's cameras may do on more than one thread at once.
    mutable std::array<std::unique_ptr<Mesh>, CoarseCells.size()> coarse;
    mutable std::array<std::once_flag, CoarseCells.size()> coarseMade;
    mutable std::vector<Face> faces;
    mutable std::once_flag facesMade;
    mutable GlObject vertexArray{GlObject::Kind::VertexArray};
    mutable GlObject vertexBuffer{GlObject::Kind::Buffer};
    mutable GlObject indexBuffer{GlObject::Kind::Buffer};
};

}  // namespace engine
