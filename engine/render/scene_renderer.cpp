#include "engine/render/scene_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/gpu/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

constexpr float SunlightInShade = 0.3F;
// The outline's width as a share of the view's height, and in metres on top of that.
constexpr Vec2 OutlineWidth(0.002F, 0.006F);

MeshData Dome() {
    constexpr std::uint32_t Sectors = 24;
    constexpr std::array Elevations{-90.F, -12.F, 0.F, 5.F, 11.F, 19.F, 29.F, 41.F, 55.F, 72.F, 90.F};
    MeshData dome;
    for (const float elevation : Elevations) {
        for (std::uint32_t sector = 0; sector < Sectors; ++sector) {
            const float yaw = 360.F * static_cast<float>(sector) / Sectors;
            dome.Vertices.push_back({.Position = Euler(-elevation, yaw, 0) * Axis::Forward});
        }
    }
    for (std::uint32_t a = 0; a + Sectors < dome.Vertices.size(); ++a) {
        const std::uint32_t b = a - a % Sectors + (a + 1) % Sectors;
        dome.Indices.insert(dome.Indices.end(), {a, b, a + Sectors, b, b + Sectors, a + Sectors});
    }
    return dome;
}

bool SeesSun(Vec3 point, const Atmosphere& air) {
    return !Physics::Raycast(point, air.ToSun, 60, MaskOf(Layers::Default));
}

float ViewHeightPerMetre(const Camera& camera) {
    return 2 * std::tan(camera.FieldOfView * Deg2Rad / 2);
}

// How many of a mesh's coarse copies lose nothing that shows at this distance.
std::size_t Coarseness(const Camera& camera, float distance) {
    constexpr float UnnoticedPixels = 3;
    const float unnoticed = UnnoticedPixels * distance * ViewHeightPerMetre(camera) / camera.PixelRect().Height;
    return std::ranges::count_if(Mesh::CoarseCells, [unnoticed](float cell) { return cell < unnoticed; });
}

// Which side of a triangle the eye must be on for the library to take it for a front face: +1 for the side of
// (b - a) x (c - a), -1 when a mirroring transform or projection turns that around; 0 when it cannot be told.
float FrontSense(const Mat4& toClip, Vec3 eye, Vec3 ahead, Vec3 right, Vec3 up) {
    const std::array corners{eye + ahead, eye + ahead + right, eye + ahead + up};
    std::array<Vec2, 3> shown{};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec4 clip = toClip * Vec4(corners[index], 1);
        if (clip.w <= 0) return 0;
        shown[index] = Vec2(clip) / clip.w;
    }
    const Vec2 ab = shown[1] - shown[0];
    const Vec2 ac = shown[2] - shown[0];
    const float turn = ab.x * ac.y - ab.y * ac.x;
    const float side = glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), eye - corners[0]);
    return turn * side >= 0 ? 1.F : -1.F;
}

std::size_t CoarsenessOf(const MeshRenderer& renderer, const Camera& camera, float distance) {
    return renderer.Material.Shading == Shading::Lit ? Coarseness(camera, distance) : 0;
}

void SetViewport(ViewRect pixels) {
    const glm::ivec4 box(pixels.X, pixels.Y, pixels.Width, pixels.Height);
    glViewport(box.x, box.y, box.z, box.w);
}

}  // namespace

// Every program a world can be drawn with is linked with the first frame, and the compiler let go at once: what it
// holds would otherwise come on top of a battle's first frames, when its level is also being loaded.
SceneRenderer::SceneRenderer() : handsOver(GlObject::DrawsInSoftware()), skyDome(Dome()) {
    for (const Pass pass : {Pass::Unlit, Pass::Lit}) {
        for (const bool skinned : {false, true}) {
            std::vector<std::string> defines;
            if (pass == Pass::Lit) defines.emplace_back("LIT");
            if (skinned) defines.emplace_back("SKINNED");
            meshShaders.try_emplace({pass, skinned}, "mesh", std::move(defines)).first->second.Prepare();
        }
    }
    skyShader.Prepare();
    sprites.Prepare();
    Shader::ReleaseCompiler();
}

void SceneRenderer::Draw(const RenderWorld& world) {
    const auto& environments = world.Environments.Members();
    const Atmosphere air = environments.empty() ? Atmosphere{} : environments.back()->Atmosphere;
    std::vector<Camera*> cameras = world.Cameras.Members();
    std::ranges::sort(cameras, {}, &Camera::Order);

    // A frame left by a throw may have left its sorting threads at work on what is made again here.
    sorters.Await();
    views.clear();
    visible.resize(std::max(visible.size(), cameras.size()));
    occlusions.resize(std::max(occlusions.size(), cameras.size()));
    candidates.resize(std::max(candidates.size(), cameras.size()));
    for (std::size_t index = 0; index < cameras.size(); ++index) {
        // Each camera has its own slice of the depth range, nearer than the last, which saves clearing the depth.
        const float slice = 1.F / static_cast<float>(cameras.size());
        const float far = 1 - slice * static_cast<float>(index);
        const Camera& camera = *cameras[index];
        const Atmosphere& light = camera.OwnLight ? *camera.OwnLight : air;
        views.push_back({.Camera = camera,
                         .Air = light,
                         .Eye = camera.GetNode().Position(),
                         .ViewProjection = camera.ViewProjection(),
                         .Grading = camera.ColorGrading ? light.Grading : Mat4(1),
                         .Depth = Vec2(far - slice, far),
                         .Visible = visible[index],
                         .Occlusion = occlusions[index],
                         .Candidates = candidates[index]});
        Gather(world, views.back());
    }
    // The first camera, the world's, is drawn last: it is culled and its level's triangles are sorted out on two
    // kept threads while the later cameras, such as the hands and weapon, are drawn and handed over.
    const std::span<Occluder* const> occluders = world.Occluders.Members();
    const bool cullAhead = views.size() > 1;
    if (!views.empty()) {
        if (!cullAhead) Cull(views.front(), occluders);
        CullFirstAhead(occluders, !cullAhead);
    }
    for (std::size_t index = 1; index < views.size(); ++index) Cull(views[index], occluders);

    ClearToHorizon();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // What a later camera draws lies over what the earlier ones drew, so its solid meshes go first: what they cover,
    // such as the world behind the weapon in hand, then fails the depth test before it is shaded.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    for (const View& view : views | std::views::reverse) {
        if (&view == &views.front()) facingsReady.wait(false, std::memory_order_acquire);
        Aim(view);
        bool handed = false;
        for (const Visible& item : view.Visible) {
            if (!item.Renderer->Material.IsOpaque()) continue;
            DrawMesh(item, view);
            handed = true;
        }
        // A camera that sees nothing solid, as the lobby's figure's under a window that hides the figure, gives the
        // threads nothing worth starting: a flush would only make them meet once more.
        if (handed) HandOver();
    }
    sorters.Await();
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const View& view : views) DrawSeeThrough(world, view);

    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
}

// The level's pieces leave pinholes where they meet, through which the sky showed; where the part of the dome behind
// them is left out, they would show the black the frame was cleared to, so a sky that fills the screen clears it to
// its horizon (a whole dome covers the colour anyway). Nothing has been drawn yet, so the library only takes the new
// colour.
void SceneRenderer::ClearToHorizon() {
    const auto sky = std::ranges::find_if(views, [](const View& view) { return view.Camera.DrawsSky; });
    if (sky == views.end()) return;
    const ViewRect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (sky->Camera.PixelRect() != screen) return;
    const Vec4 horizon = sky->Grading * Vec4(sky->Air.Horizon, 1);
    glClearColor(horizon.r, horizon.g, horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A software renderer sorts each triangle into the screen's tiles on this thread, and starts its own threads on the
// tiles only when it is told to flush. Told only at the end of the frame, they would wait until the whole frame is
// handed over, and this thread would then wait for them; told after each camera's solid meshes, they shade the hands
// while the world is handed over, and the world while the sky, what is see-through and the interface are. Each flush
// also makes all of its threads meet once more, which costs more than it saves on a machine busy with much else, so
// it is told no more often. A graphics card starts at once anyway, and a phone's, which keeps the tiles on the chip,
// would have to store and reload them all at every flush, so it is told nothing.
void SceneRenderer::HandOver() {
    if (handsOver) glFlush();
}

void SceneRenderer::Aim(const View& view) {
    SetViewport(view.Camera.PixelRect());
    glDepthRangef(view.Depth.x, view.Depth.y);
}

// The sky, then what is see-through from far to near, over every camera's solid meshes.
void SceneRenderer::DrawSeeThrough(const RenderWorld& world, const View& view) {
    Aim(view);
    glDisable(GL_BLEND);
    if (view.Camera.DrawsSky) DrawSky(view);
    glEnable(GL_BLEND);
    for (const Visible& item : view.Visible | std::views::reverse) {
        if (!item.Renderer->Material.IsOpaque()) DrawMesh(item, view);
    }
    DrawSprites(world, view);
}

// What culling reads that is worked out on first reading, the poses of the meshes, their bones and the occluders, is
// read here on the thread that moves them, so that a camera can then be culled on another.
void SceneRenderer::Gather(const RenderWorld& world, const View& view) {
    std::vector<Candidate>& meshes = view.Candidates;
    meshes.clear();
    for (MeshRenderer* renderer : world.Meshes.Members()) {
        if (renderer->Mesh && renderer->GetNode().IsIn(view.Camera.CullingMask)) {
            meshes.push_back({renderer, renderer->WorldBounds()});
        }
    }
    for (const Occluder* occluder : world.Occluders.Members()) {
        if (occluder->GetNode().IsIn(view.Camera.CullingMask)) occluder->GetNode().WorldMatrix();
    }
}

void SceneRenderer::Cull(View& view, std::span<Occluder* const> occluders) {
    const Frustum frustum(view.ViewProjection);
    std::vector<Visible>& visible = view.Visible;
    view.Occlusion.Build(view.Camera, occluders);
    visible.clear();
    for (const auto& [renderer, bounds] : view.Candidates) {
        if (!frustum.Touches(bounds) || view.Occlusion.Hides(bounds)) continue;
        const float distance = renderer->Material.Shading == Shading::Sky
                                   ? view.Camera.FarClip
                                   : glm::distance(view.Eye, glm::clamp(view.Eye, bounds.Min, bounds.Max));
        visible.push_back({renderer, bounds.Center(), distance});
    }
    std::ranges::sort(visible, {}, &Visible::Distance);
}

Shader& SceneRenderer::Begin(Pass pass, const MeshRenderer& renderer, const View& view) {
    // The outline has no program of its own: each one the library links holds most of a megabyte.
    Shader& shader = meshShaders.at({pass == Pass::Lit ? Pass::Lit : Pass::Unlit, !boneRows.empty()});
    shader.Use();
    if (pass != Pass::Lit) shader.Set("outline", pass == Pass::Outline ? 1.F : 0.F);
    shader.Set("viewProjection", view.ViewProjection);
    shader.Set("eye", view.Eye);
    shader.Set("model", renderer.GetNode().WorldMatrix());
    shader.Set("bones", boneRows);
    return shader;
}

void SceneRenderer::DrawMesh(const Visible& item, const View& view) {
    MeshRenderer& renderer = *item.Renderer;
    const Material& material = renderer.Material;
    const Atmosphere& air = view.Air;
    renderer.PoseBones(boneRows);

    Shader& shader = Begin(material.Shading == Shading::Lit ? Pass::Lit : Pass::Unlit, renderer, view);
    shader.Set("tints", std::array{material.TintOf(0).ToVec4(), material.TintOf(1).ToVec4(),
                                   material.TintOf(2).ToVec4(), material.TintOf(3).ToVec4()});
    const float fogPerMetre = material.Shading == Shading::Sky ? 0 : 1 / std::max(air.FogEnd - air.FogStart, 1.F);
    shader.Set("fogRamp", Vec2(1, -air.FogStart) * fogPerMetre);
    shader.Set("fogColor", air.FogColor);
    shader.Set("fogCover", material.Shading == Shading::Additive ? 0.F : 1.F);
    shader.Set("grading", view.Grading);
    if (material.Shading == Shading::Lit) {
        // What is held in front of the eye pokes into walls, so it takes the light of the eye's own place.
        const bool sunny = SeesSun(view.Camera.DrawsSky ? item.Center : view.Eye, air);
        shader.Set("toSun", air.ToSun);
        shader.Set("sunColor", air.SunColor * renderer.AdaptToSunlight(sunny ? 1 : SunlightInShade));
        shader.Set("ambientSky", air.AmbientSky);
        shader.Set("ambientGround", air.AmbientGround);
    }

    const Mesh& shown = Shown(item, view);
    if (material.IsOpaque() && boneRows.empty()) {
        DrawFacing(item, shown, view);
    } else {
        shown.Draw();
    }
    if (material.GetColor(Material::Slot::Outline).A > 0) {
        const std::size_t coarseness = CoarsenessOf(*item.Renderer, view.Camera, item.Distance);
        DrawOutline(renderer, renderer.Mesh->Coarse(std::min(coarseness, Mesh::CoarseCells.size() - 1)), view);
    }
}

// A level's own meshes stay as they are: their baked light lies in the fine triangles.
const Mesh& SceneRenderer::Shown(const Visible& item, const View& view) const {
    const std::size_t coarseness = CoarsenessOf(*item.Renderer, view.Camera, item.Distance);
    return coarseness == 0 ? *item.Renderer->Mesh : item.Renderer->Mesh->Coarse(coarseness - 1);
}

// Solid meshes are drawn with back faces culled, and the library drops what lies outside the view, but only after
// it has moved each vertex on the one thread that does so. A level's chunk spans much of the view, half of its
// triangles face away and many lie behind the level's solid boxes, so they are left out here first: the same pixels
// come out.
bool SceneRenderer::PrepareFacing(Facing& facing, const Visible& item, const Mesh& mesh, const View& view) {
    // Small meshes cost more to sort than to draw.
    constexpr int FewTriangles = 256;
    const Mat4& model = item.Renderer->GetNode().WorldMatrix();
    if (mesh.TriangleCount() < FewTriangles || glm::determinant(glm::mat3(model)) == 0) return false;

    const Mat4 toMesh = glm::inverse(model);
    const Vec3 eye = toMesh * Vec4(view.Eye, 1);
    const Node& camera = view.Camera.GetNode();
    const auto inMesh = [&toMesh](Vec3 direction) { return Vec3(toMesh * Vec4(direction, 0)); };
    const Mat4 toClip = view.ViewProjection * model;
    const float sense =
        FrontSense(toClip, eye, inMesh(camera.Forward()), inMesh(camera.Right() * 0.1F), inMesh(camera.Up() * 0.1F));
    if (sense == 0) return false;

    facing.Item = &item;
    facing.Shown = &mesh;
    facing.Occlusion = &view.Occlusion;
    facing.ToClip = toClip;
    facing.ToView = view.Occlusion.View() * model;
    facing.Eye = eye;
    facing.Sense = sense;
    facing.Grown = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    facing.Triangles.clear();
    facing.Done = false;
    mesh.Faces();
    return true;
}

void SceneRenderer::SortFacing(Facing& facing) {
    // A triangle seen this nearly edge on is left to the library, which may still find it turned to the eye.
    constexpr float EdgeOn = 1e-3F;
    const Frustum frustum(facing.ToClip);
    const OcclusionMap& occlusion = *facing.Occlusion;
    const Mat4& toView = facing.ToView;
    const Vec3 eye = facing.Eye;
    const std::vector<Mesh::Face>& faces = facing.Shown->Faces();
    const std::vector<Vertex>& vertices = facing.Shown->Data().Vertices;
    const std::vector<std::uint32_t>& indices = facing.Shown->Data().Indices;
    for (std::size_t index = 0; index < faces.size(); ++index) {
        const Mesh::Face& face = faces[index];
        // The distance only for a triangle turned away, which it may yet let through.
        const float beyond = facing.Sense * (glm::dot(face.Normal, eye) - face.Offset);
        if (beyond < 0 && beyond < -EdgeOn * (1 + glm::distance(eye, face.Center))) continue;
        if (!frustum.Touches(face.Center, face.Radius)) continue;
        if (occlusion.HidesInView(toView * Vec4(face.Center, 1), face.Radius * facing.Grown)) continue;
        // A ball around a large or long triangle reaches far beyond it, so one that the ball leaves in doubt is
        // told by its corners.
        const auto corner = [&](std::size_t at) {
            return Vec3(toView * Vec4(vertices[indices[3 * index + at]].Position, 1));
        };
        if (occlusion.HidesTriangleInView({corner(0), corner(1), corner(2)})) continue;
        facing.Triangles.push_back(static_cast<std::uint32_t>(index));
    }
}

void SceneRenderer::DrawFacing(const Visible& item, const Mesh& mesh, const View& view) {
    if (&view != &views.front()) {
        if (!PrepareFacing(drawnFacing, item, mesh, view)) return mesh.Draw();
        SortFacing(drawnFacing);
        if (std::ssize(drawnFacing.Triangles) == mesh.TriangleCount()) return mesh.Draw();
        return mesh.DrawTriangles(drawnFacing.Triangles);
    }
    const bool sorted = facingDrawn < facingCount && facings[facingDrawn]->Item == &item;
    if (!sorted) return mesh.Draw();
    Facing& facing = *facings[facingDrawn++];
    AwaitFacing(facing);
    if (std::ssize(facing.Triangles) == mesh.TriangleCount()) return mesh.Draw();
    mesh.DrawTriangles(facing.Triangles);
}

// The first camera's solid rigid meshes that are worth sorting, in the order they will be drawn: one of two kept
// threads culls the camera unless it is `culled` already and lists them, then both take them one by one (the first
// also sorts out the camera's sky); this thread joins in on any still left when it comes to draw one.
void SceneRenderer::CullFirstAhead(std::span<Occluder* const> occluders, bool culled) {
    facingCount = 0;
    facingDrawn = 0;
    facingTaken = 0;
    facingsReady = false;
    sorters.Start([this, occluders, culled](std::size_t place) {
        if (place == 0) {
            if (!culled) Cull(views.front(), occluders);
            PrepareFacings(views.front());
            facingsReady.store(true, std::memory_order_release);
            facingsReady.notify_all();
            if (views.front().Camera.DrawsSky) SortDome(views.front());
        } else {
            facingsReady.wait(false, std::memory_order_acquire);
        }
        while (SortNextFacing()) {
        }
    });
}

void SceneRenderer::PrepareFacings(const View& view) {
    for (const Visible& item : view.Visible) {
        const MeshRenderer& renderer = *item.Renderer;
        if (!renderer.Material.IsOpaque() || dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) continue;
        if (facingCount == facings.size()) facings.push_back(std::make_unique<Facing>());
        if (PrepareFacing(*facings[facingCount], item, Shown(item, view), view)) ++facingCount;
    }
}

bool SceneRenderer::SortNextFacing() {
    const std::size_t index = facingTaken.fetch_add(1, std::memory_order_relaxed);
    if (index >= facingCount) return false;
    Facing& facing = *facings[index];
    SortFacing(facing);
    facing.Done.store(true, std::memory_order_release);
    facing.Done.notify_one();
    return true;
}

void SceneRenderer::AwaitFacing(Facing& facing) {
    while (!facing.Done.load(std::memory_order_acquire)) {
        if (!SortNextFacing()) facing.Done.wait(false, std::memory_order_acquire);
    }
}

void SceneRenderer::DrawOutline(const MeshRenderer& renderer, const Mesh& hull, const View& view) {
    Shader& shader = Begin(Pass::Outline, renderer, view);
    shader.Set("tints", renderer.Material.GetColor(Material::Slot::Outline).ToVec4());
    shader.Set("outlineWidth", OutlineWidth * Vec2(ViewHeightPerMetre(view.Camera), 1));
    glCullFace(GL_FRONT);
    hull.Draw();
    glCullFace(GL_BACK);
}

void SceneRenderer::DrawSky(const View& view) {
    skyShader.Use();
    skyShader.Set("viewProjection", view.ViewProjection);
    skyShader.Set("zenith", view.Air.Zenith);
    skyShader.Set("horizon", view.Air.Horizon);
    skyShader.Set("ground", view.Air.Ground);
    skyShader.Set("toSun", view.Air.ToSun);
    skyShader.Set("sunColor", view.Air.SunColor);
    skyShader.Set("grading", view.Grading);
    if (view.Occlusion.IsEmpty()) return skyDome.Draw();
    // The first camera's was sorted out beside its meshes.
    if (&view != &views.front()) SortDome(view);
    skyDome.DrawTriangles(domeShown);
}

// The sky is drawn where nothing else is, so the part of the dome behind the ground and the buildings costs its
// pixels for nothing.
void SceneRenderer::SortDome(const View& view) {
    const MeshData& dome = skyDome.Data();
    domeShown.clear();
    for (std::uint32_t triangle = 0; triangle < dome.Indices.size() / 3; ++triangle) {
        const std::array corners{dome.Vertices[dome.Indices[3 * triangle]].Position,
                                 dome.Vertices[dome.Indices[3 * triangle + 1]].Position,
                                 dome.Vertices[dome.Indices[3 * triangle + 2]].Position};
        if (!view.Occlusion.HidesFarAway(corners)) domeShown.push_back(triangle);
    }
}

void SceneRenderer::AddSun(const View& view) {
    const Vec3 forward = view.Camera.GetNode().Forward();
    const float ahead = glm::dot(view.Air.ToSun, forward);
    if (ahead <= 0.3F) return;

    const float distance = view.Camera.FarClip * 0.9F;
    const Vec3 sun = view.Eye + view.Air.ToSun * distance;
    const Vec3 light = view.Air.SunColor;
    sprites.AddBillboard(Sprite::Glow, sun, distance * 0.22F, 0, Vec4(light, 0));
    sprites.AddBillboard(Sprite::Glow, sun, distance * 0.08F, 0, Vec4(1, 1, 0.9F, 0));
    if (!view.Camera.Flare || !SeesSun(view.Eye, view.Air)) return;

    // The lens's reflections lie on the line from the sun through the middle of the picture.
    struct Ghost {
        Sprite Shape;
        float Along;
        float Size;
    };
    const Vec3 offCenter = view.Air.ToSun / ahead - forward;
    const Vec4 color(light * 0.16F * InverseLerp(0.75F, 0.95F, ahead), 0);
    for (const Ghost ghost :
         {Ghost{Sprite::Glow, 0.5F, 0.1F}, {Sprite::Ring, -0.3F, 0.08F}, {Sprite::Glow, -0.7F, 0.2F}}) {
        sprites.AddBillboard(ghost.Shape, view.Eye + forward + offCenter * ghost.Along, ghost.Size, 0, color);
    }
}

void SceneRenderer::DrawSprites(const RenderWorld& world, const View& view) {
    sprites.Begin(view.Camera.GetNode());
    if (view.Camera.DrawsSky) AddSun(view);

    std::vector<SpriteSource*> sources = world.Sprites.Members();
    std::erase_if(sources,
                  [&](const SpriteSource* source) { return !source->GetNode().IsIn(view.Camera.CullingMask); });
    std::ranges::sort(sources, std::greater(), [&](const SpriteSource* source) {
        return glm::distance(view.Eye, source->GetNode().Position());
    });
    for (const SpriteSource* source : sources) source->AddSprites(sprites);
    sprites.Draw(view.ViewProjection);
}

}  // namespace engine
