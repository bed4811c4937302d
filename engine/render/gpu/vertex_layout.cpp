/*
 * Fills a buffer and describes its contents to the bound vertex array. FillBuffer must come first
 * for the vertices, since each attribute is tied to the array buffer bound when it is described.
 */
#include "engine/render/gpu/vertex_layout.h"

#include <GLES3/gl3.h>

#include <bit>

namespace engine {

void FillBuffer(GlObject& buffer, unsigned target, std::span<const std::byte> bytes, unsigned usage) {
    buffer.Create();
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void DescribeVertices(std::size_t stride, std::initializer_list<VertexAttribute> attributes) {
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // With an array buffer bound, the last argument is a byte offset into it, not an address.
        glVertexAttribPointer(location++, attribute.Components, attribute.Type,
                              attribute.Normalized ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                              std::bit_cast<const void*>(attribute.Offset));
    }
}

}  // namespace engine
