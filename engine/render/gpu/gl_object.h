// Owns one object of the graphics library, which exists only while the window that it was made in is open.
#pragma once

namespace engine {

class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Sampler, Program };

    explicit GlObject(Kind kind) : kind(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Release(); }

    // Makes the object unless the open window already has it. True tells the owner to fill it.
    bool Create();
    void Release();
    unsigned Name() const { return name; }
    // Made in the window that is open now.
    bool IsCurrent() const;

    // The window reports the life of its context.
    static void OnContextCreated();
    static void OnContextDestroyed();
    static bool HasContext();
    // Whether the open window's library draws on the CPU, as a software renderer does.
    static bool DrawsInSoftware();

private:
    Kind kind;
    unsigned name = 0;
    int context = 0;
};

// Whether the library of the context that is current draws on the CPU.
bool IsSoftwareRenderer();

}  // namespace engine
