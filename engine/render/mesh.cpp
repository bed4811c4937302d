/*
 * Keeps a mesh's vertices and triangles and derives the rest from them when first asked: coarser
 * copies, the plane and sphere of each face, and the graphics buffers. The constructor checks
 * every index once, and the later code relies on that and looks vertices up unchecked. Drawing
 * goes through Bind, which uploads to a new vertex array. Draw sends all triangles from the mesh's
 * own index buffer, while DrawTriangles sends chosen ones through a buffer shared by all meshes.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/render/gpu/screen.h"
#include "engine/render/gpu/vertex_layout.h"

namespace engine {
namespace {

// Merges the vertices of each grid cell, and drops the triangles that this collapses.
MeshData Coarsened(const MeshData& source, float cellSize) {
    MeshData coarse{.BindPoses = source.BindPoses};
    std::map<std::tuple<int, int, int, int>, std::uint32_t> cells;
    std::vector<std::uint32_t> mergedInto;
    std::vector<float> members;
    for (const Vertex& vertex : source.Vertices) {
        // Rounds to the nearest cell: with cells of 0.5, an x of 0.6 becomes 1.2 and falls in cell
        // 1.
        const glm::ivec3 cell = glm::round(vertex.Position / cellSize);
        // The first bone is part of the key, so vertices that follow different first bones stay
        // apart even in one cell. The stored number is the index that the new vertex is about to
        // get, as members and coarse.Vertices grow together.
        const auto [entry, added] = cells.try_emplace({cell.x, cell.y, cell.z, vertex.Bones[0]}, members.size());
        if (added) {
            coarse.Vertices.push_back(vertex);
            coarse.Vertices.back().Normal = glm::vec3(0);
            members.push_back(0);
        }
        Vertex& merged = coarse.Vertices[entry->second];
        // A running mean with shares 1, 1/2, 1/3 and so on: positions 0, 3 and 6 give 0, then 1.5,
        // then 3.
        const float share = 1 / ++members[entry->second];
        merged.Position = glm::mix(merged.Position, vertex.Position, share);
        if (merged.Tint == vertex.Tint)
            merged.Color = ToPixel(glm::mix(ToVec4(merged.Color), ToVec4(vertex.Color), share));
        merged.Normal += vertex.Normal;
        mergedInto.push_back(entry->second);
    }
    // Normals that cancel out sum to nearly zero, and the lower bound avoids dividing by that.
    for (Vertex& vertex : coarse.Vertices) vertex.Normal /= std::max(glm::length(vertex.Normal), 1e-3F);
    // The mean of a cell lies under the surface, where an outline would not show.
    for (std::size_t i = 0; i < mergedInto.size(); ++i) {
        Vertex& merged = coarse.Vertices[mergedInto[i]];
        // How far the original vertex still stands out along the normal. Since each step starts
        // from the moved position, the furthest one decides: vertices 0.1 and 0.3 out move it by
        // 0.1 and then 0.2.
        const float beyond = glm::dot(source.Vertices[i].Position - merged.Position, merged.Normal);
        merged.Position += merged.Normal * std::max(beyond, 0.F);
    }

    for (std::size_t corner = 0; corner + 2 < source.Indices.size(); corner += 3) {
        const std::uint32_t a = mergedInto[source.Indices[corner]];
        const std::uint32_t b = mergedInto[source.Indices[corner + 1]];
        const std::uint32_t c = mergedInto[source.Indices[corner + 2]];
        // Two corners in one cell leave a triangle without area.
        if (a != b && b != c && c != a) coarse.Indices.insert(coarse.Indices.end(), {a, b, c});
    }
    // The copy lives as long as its mesh; the room its lists grew into need not.
    coarse.Vertices.shrink_to_fit();
    coarse.Indices.shrink_to_fit();
    return coarse;
}

// The triangles of the mesh being drawn that face the eye. One list and one store serve every mesh, since each is
// filled anew for each draw: the library keeps one copy of a store's contents, not one for each mesh.
template <typename Index>
std::vector<Index>& SomeIndices() {
    // Each index type has its own list, so narrowing to 16 bits does not overwrite the 32-bit list
    // being read. The next fill replaces the contents, so a list can't be kept across draws.
    static std::vector<Index> indices;
    return indices;
}

// The library keeps a copy of every index it is given, and most meshes name fewer vertices than two bytes count.
template <typename Index>
void FillIndices(GlObject& buffer, std::span<const std::uint32_t> indices, unsigned usage) {
    if constexpr (sizeof(Index) == sizeof(std::uint32_t)) {
        FillBuffer(buffer, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), usage);
    } else {
        std::vector<Index>& narrow = SomeIndices<Index>();
        // Nothing is cut off as long as the caller has checked HasShortIndices first.
        narrow.assign(indices.begin(), indices.end());
        FillBuffer(buffer, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(narrow)), usage);
    }
}

GlObject& SomeIndexBuffer() {
    static GlObject buffer{GlObject::Kind::Buffer};
    return buffer;
}

}  // namespace

Mesh::Mesh(MeshData source) : data(std::move(source)), boneReach(data.BindPoses.size()) {
    if (std::ssize(data.BindPoses) > MaxBones) throw std::runtime_error("A mesh has too many bones.");
    if (std::ranges::any_of(data.Indices, [&](std::uint32_t index) { return index >= data.Vertices.size(); })) {
        throw std::runtime_error("A mesh has a triangle without a vertex.");
    }
    for (const Vertex& vertex : data.Vertices) {
        bounds.Add(vertex.Position);
        if (data.BindPoses.empty()) continue;
        for (const std::uint8_t bone : vertex.Bones) {
            // The vertex as seen from the bone; boneReach keeps the greatest such distance for
            // each bone. A bone number without a bind pose throws at the lookup, before boneReach
            // is indexed with it.
            const glm::vec3 fromBone = data.BindPoses.at(bone) * glm::vec4(vertex.Position, 1);
            boneReach[bone] = std::max(boneReach[bone], glm::length(fromBone));
        }
    }
}

const Mesh& Mesh::Coarse(std::size_t level) const {
    std::unique_ptr<Mesh>& copy = coarse.at(level);
    // Threads may ask at the same time: one builds the copy and the others wait for it. Each level
    // is made from the full mesh, not from the level before.
    std::call_once(coarseMade.at(level),
                   [&] { copy = std::make_unique<Mesh>(Coarsened(data, CoarseCells.at(level))); });
    return *copy;
}

const std::vector<Mesh::Face>& Mesh::Faces() const {
    std::call_once(facesMade, [this] { MakeFaces(); });
    return faces;
}

void Mesh::MakeFaces() const {
    faces.reserve(data.Indices.size() / 3);
    for (std::size_t corner = 0; corner + 2 < data.Indices.size(); corner += 3) {
        const glm::vec3 a = data.Vertices[data.Indices[corner]].Position;
        const glm::vec3 b = data.Vertices[data.Indices[corner + 1]].Position;
        const glm::vec3 c = data.Vertices[data.Indices[corner + 2]].Position;
        const glm::vec3 across = glm::cross(b - a, c - a);
        const float area = glm::length(across);
        // A triangle without area gets a zero normal instead of a division by zero. It still gets
        // a face, so that face numbers and triangle numbers stay the same.
        const glm::vec3 normal = area > 0 ? across / area : glm::vec3(0);
        const glm::vec3 center = (a + b + c) / 3.F;
        const float radius = std::max({glm::distance(center, a), glm::distance(center, b), glm::distance(center, c)});
        // The second value places the plane: a point p lies in front of the face when dot(normal,
        // p) is greater than it.
        faces.push_back({normal, glm::dot(normal, a), center, radius});
    }
}

void Mesh::Bind() const {
    const bool fresh = vertexArray.Create();
    glBindVertexArray(vertexArray.Name());
    // Upload needs the new vertex array bound, because the attributes and the index buffer are
    // recorded in it.
    if (fresh) Upload();
}

bool Mesh::HasShortIndices() const {
    // 65536 vertices still fit, as their highest index is 65535; one more needs 32 bits.
    return data.Vertices.size() <= std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;
}

unsigned Mesh::IndexType() const {
    return HasShortIndices() ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
}

void Mesh::Draw() const {
    Bind();
    // DrawTriangles leaves the shared buffer recorded in this vertex array, so the mesh's own is
    // bound again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(data.Indices.size()), IndexType(), nullptr);
    Screen::CountDrawCall(TriangleCount());
}

void Mesh::DrawTriangles(std::span<const std::uint32_t> triangles) const {
    if (triangles.empty()) return;
    std::vector<std::uint32_t>& someIndices = SomeIndices<std::uint32_t>();
    someIndices.clear();
    for (const std::uint32_t triangle : triangles) {
        // Triangle 5 takes the indices 15, 16 and 17.
        const auto first = data.Indices.begin() + static_cast<std::ptrdiff_t>(triangle) * 3;
        someIndices.insert(someIndices.end(), first, first + 3);
    }
    // Must precede the filling of the indices, which would otherwise attach the shared buffer to
    // whatever vertex array was bound before.
    Bind();
    // A fresh store each time, so that the library never waits for the last draw to let go of the old one.
    if (HasShortIndices()) {
        FillIndices<std::uint16_t>(SomeIndexBuffer(), someIndices, GL_STREAM_DRAW);
    } else {
        FillIndices<std::uint32_t>(SomeIndexBuffer(), someIndices, GL_STREAM_DRAW);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(someIndices.size()), IndexType(), nullptr);
    Screen::CountDrawCall(static_cast<int>(triangles.size()));
}

void Mesh::Upload() const {
    FillBuffer(vertexBuffer, GL_ARRAY_BUFFER, std::as_bytes(std::span(data.Vertices)), GL_STATIC_DRAW);
    if (HasShortIndices()) {
        FillIndices<std::uint16_t>(indexBuffer, data.Indices, GL_STATIC_DRAW);
    } else {
        FillIndices<std::uint32_t>(indexBuffer, data.Indices, GL_STATIC_DRAW);
    }
    // The order gives locations 0 to 3, which the vertex shaders must match. Colours are scaled
    // from 0..255 to 0..1, while bone numbers arrive unscaled, so 3 stays 3.
    DescribeVertices(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, Position)},
                                      {3, GL_FLOAT, offsetof(Vertex, Normal)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color), true},
                                      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Bones)}});
}

}  // namespace engine
