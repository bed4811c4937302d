#include "engine/render/gpu/shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <malloc.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <stdexcept>

#include "engine/scene/resources.h"

namespace engine {
namespace {

// Programs are linked on first use, a few at a time: the compiler waits this many frames for the next.
constexpr int IdleFrames = 60;
// Frames since the last link, until the compiler is let go; none while it is not held.
std::optional<int> framesSinceLink;

}  // namespace

void Shader::ReleaseCompilerWhenIdle() {
    if (framesSinceLink && ++*framesSinceLink >= IdleFrames) ReleaseCompiler();
}

void Shader::ReleaseCompiler() {
    if (!framesSinceLink) return;
    framesSinceLink.reset();
    glReleaseShaderCompiler();
    // What it held is scattered over the heap; the pages go back to the system at once.
    malloc_trim(0);
}

bool Shader::HoldsCompiler() {
    return framesSinceLink.has_value();
}

Shader::Shader(std::string name, std::vector<std::string> defines)
    : name(std::move(name)), defines(std::move(defines)) {}

void Shader::Use() {
    Prepare();
    glUseProgram(program.Name());
}

void Shader::Prepare() {
    if (program.Create()) Link();
}

void Shader::Link() {
    locations.clear();
    Attach(GL_VERTEX_SHADER, "vert");
    Attach(GL_FRAGMENT_SHADER, "frag");
    glLinkProgram(program.Name());
    framesSinceLink = 0;

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("Can't link shader {}: {}", name, log.data()));
}

void Shader::Attach(unsigned stage, std::string_view extension) {
    const std::string file = fmt::format("shaders/{}.{}", name, extension);
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string& define : defines) source += fmt::format("#define {}\n", define);
    source += "#line 1\n" + ReadAsset(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program.Name(), shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("Can't compile {}: {}", file, log.data()));
}

int Shader::Location(const char* uniform) {
    for (const auto& [known, location] : locations) {
        if (known == uniform) return location;
    }
    return locations.emplace_back(uniform, glGetUniformLocation(program.Name(), uniform)).second;
}

void Shader::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(const char* uniform, glm::vec2 value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, glm::vec3 value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, glm::vec4 value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, std::span<const glm::vec4> values) {
    if (values.empty()) return;
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

}  // namespace engine
