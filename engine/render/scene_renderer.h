// Draws one frame of the world, camera by camera: solid meshes from near to far, the sky, then what is see-through.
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

    struct View {
        const engine::Camera& Camera;
        const Atmosphere& Air;
        Vec3 Eye;
        Mat4 ViewProjection;
        Mat4 Grading;
    };
    struct Visible {
        MeshRenderer* Renderer;
        Vec3 Center;
        float Distance;
    };

    void DrawView(const RenderWorld& world, const View& view);
    void Cull(const RenderWorld& world, const View& view);
    void DrawMesh(const Visible& item, const View& view);
    void DrawOutline(const MeshRenderer& renderer, const Mesh& hull, const View& view);
    void DrawFacing(const Mesh& mesh, const Mat4& model, const View& view);
    Shader& Begin(Pass pass, const MeshRenderer& renderer, const View& view);
    void DrawSky(const View& view);
    void AddSun(const View& view);
    void DrawSprites(const RenderWorld& world, const View& view);

    std::map<std::pair<Pass, bool>, Shader> meshShaders;
    Shader skyShader{"sky"};
    Mesh skyDome;
    SpriteBatch sprites;
    std::vector<Visible> visible;
    OcclusionMap occlusion;
    std::vector<Vec4> boneRows;
    std::vector<std::uint32_t> facing;
};

}  // namespace engine
