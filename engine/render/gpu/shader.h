// A program of the graphics card, compiled on first use from "shaders/<name>.vert" and ".frag".
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/gpu/gl_object.h"

namespace engine {

// The sources leave out their version and precision lines.
class Shader {
public:
    explicit Shader(std::string name, std::vector<std::string> defines = {});

    void Use();
    // Links the program now, if it is not linked yet, so that no frame waits for it later.
    void Prepare();

    // These apply to the shader in use. A uniform that it lacks is ignored.
    void Set(const char* uniform, float value);
    void Set(const char* uniform, glm::vec2 value);
    void Set(const char* uniform, glm::vec3 value);
    void Set(const char* uniform, glm::vec4 value);
    void Set(const char* uniform, const glm::mat4& value);
    void Set(const char* uniform, std::span<const glm::vec4> values);

    // Once a frame, after drawing: when no program has been linked for a while, the library may let go of what its
    // compiler holds, and a later program takes it up again.
    static void ReleaseCompilerWhenIdle();
    // At once, when every program that will be needed has been linked.
    static void ReleaseCompiler();
    // Whether a program has been linked since the compiler was last let go.
    static bool HoldsCompiler();

private:
    void Link();
    void Attach(unsigned stage, std::string_view extension);
    int Location(const char* uniform);

    std::string name;
    std::vector<std::string> defines;
    GlObject program{GlObject::Kind::Program};
    std::vector<std::pair<std::string, int>> locations;
};

}  // namespace engine
