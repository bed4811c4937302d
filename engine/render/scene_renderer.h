// Draws one frame of the world: every camera's solid meshes from near to far, the last camera's first, then camera by
// camera the sky and what is see-through.
#pragma once

#include <map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/mesh.h"
#include "engine/render/occlusion.h"
#include "engine/render/sprite_batch.h"

namespace engine {

class MeshRenderer;
class RenderWorld;

class SceneRenderer {
public:
    SceneRenderer();

    void Draw(const RenderWorld& world);

private:
    enum class Pass { Unlit, Lit, Outline };

    struct Visible {
        MeshRenderer* Renderer;
        Vec3 Center;
        float Distance;
    };
    struct View {
        const engine::Camera& Camera;
        const Atmosphere& Air;
        Vec3 Eye;
        Mat4 ViewProjection;
        Mat4 Grading;
        // The camera's slice of the depth range, near and far.
        Vec2 Depth;
        // From near to far.
        std::vector<Visible>& Visible;
        OcclusionMap& Occlusion;
    };

    void ClearToHorizon();
    void HandOver();
    void Aim(const View& view);
    void DrawSeeThrough(const RenderWorld& world, const View& view);
    void Cull(const RenderWorld& world, View& view);
    void DrawMesh(const Visible& item, const View& view);
    void DrawOutline(const MeshRenderer& renderer, const Mesh& hull, const View& view);
    void DrawFacing(const Mesh& mesh, const Mat4& model, const View& view);
    Shader& Begin(Pass pass, const MeshRenderer& renderer, const View& view);
    void DrawSky(const View& view);
    void AddSun(const View& view);
    void DrawSprites(const RenderWorld& world, const View& view);

    // Whether the library draws on the CPU, and so starts on what it is given only when it is told to.
    const bool handsOver;
    std::map<std::pair<Pass, bool>, Shader> meshShaders;
    Shader skyShader{"sky"};
    Mesh skyDome;
    SpriteBatch sprites;
    std::vector<View> views;
    // Each camera's list and what its occluders hide, kept from frame to frame for their room.
    std::vector<std::vector<Visible>> visible;
    std::vector<OcclusionMap> occlusions;
    std::vector<Vec4> boneRows;
    std::vector<std::uint32_t> facing;
};

}  // namespace engine
