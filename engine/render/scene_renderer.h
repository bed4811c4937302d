// Draws one frame of the world: every camera's solid meshes from near to far, the last camera's first, then camera by
// camera the sky and what is see-through.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/frame_workers.h"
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
    // A mesh in a camera's layers, with its bounds in the world.
    struct Candidate {
        MeshRenderer* Renderer;
        Bounds Bounds;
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
        std::vector<Candidate>& Candidates;
    };

    // A solid rigid mesh's triangles that may show, sorted out from the rest on kept threads while the cameras
    // drawn before it are handed over.
    struct Facing {
        const Visible* Item = nullptr;
        const Mesh* Shown = nullptr;
        const OcclusionMap* Occlusion = nullptr;
        Mat4 ToClip{1};
        Mat4 ToView{1};
        Vec3 Eye{0};
        float Sense = 0;
        float Grown = 1;
        std::vector<std::uint32_t> Triangles;
        std::atomic<bool> Done = false;
    };

    static bool PrepareFacing(Facing& facing, const Visible& item, const Mesh& mesh, const View& view);
    static void SortFacing(Facing& facing);
    void CullFirstAhead(std::span<Occluder* const> occluders, bool culled);
    void PrepareFacings(const View& view);
    bool SortNextFacing();
    void AwaitFacing(Facing& facing);
    void ClearToHorizon();
    void HandOver();
    void Aim(const View& view);
    void DrawSeeThrough(const RenderWorld& world, const View& view);
    static void Gather(const RenderWorld& world, const View& view);
    static void Cull(View& view, std::span<Occluder* const> occluders);
    void DrawMesh(const Visible& item, const View& view);
    void DrawOutline(const MeshRenderer& renderer, const Mesh& hull, const View& view);
    const Mesh& Shown(const Visible& item, const View& view) const;
    void DrawFacing(const Visible& item, const Mesh& mesh, const View& view);
    Shader& Begin(Pass pass, const MeshRenderer& renderer, const View& view);
    void DrawSky(const View& view);
    void SortDome(const View& view);
    void AddSun(const View& view);
    void DrawSprites(const RenderWorld& world, const View& view);

    // Whether the library draws on the CPU, and so starts on what it is given only when it is told to.
    const bool handsOver;
    std::map<std::pair<Pass, bool>, Shader> meshShaders;
    Shader skyShader{"sky"};
    Mesh skyDome;
    SpriteBatch sprites;
    std::vector<View> views;
    // Each camera's list, what its occluders hide and its meshes, kept from frame to frame for their room.
    std::vector<std::vector<Visible>> visible;
    std::vector<OcclusionMap> occlusions;
    std::vector<std::vector<Candidate>> candidates;
    std::vector<Vec4> boneRows;
    std::vector<std::uint32_t> domeShown;
    // This frame's sorting of the first camera's meshes: the first `facingCount` are in use, in the order they are
    // drawn, once `facingsReady`.
    std::vector<std::unique_ptr<Facing>> facings;
    std::size_t facingCount = 0;
    std::size_t facingDrawn = 0;
    std::atomic<std::size_t> facingTaken = 0;
    std::atomic<bool> facingsReady = false;
    // The later cameras' meshes are sorted on this thread as they are drawn.
    Facing drawnFacing;
    // Last, so that they have stopped before what they read goes.
    FrameWorkers sorters{2};
};

}  // namespace engine
