#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <optional>

#include "engine/app/window.h"
#include "engine/effects/particle_system.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/frame_workers.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occlusion.h"
#include "engine/render/render_world.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/loop_test.h"

namespace engine {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};

// A metre square that faces -z, all of it tinted "Primary".
MeshData Square() {
    MeshData square{.Indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        square.Vertices.push_back({.Position = Vec3(corner / 2.F, 0), .Normal = {0, 0, -1}, .Tint = 1});
    }
    return square;
}

// A box two metres wide, each side cut into 8 by 8 squares (768 triangles) and painted in its own colour, facing out.
constexpr std::array<Pixel, 6> SideColors{Pixel{255, 0, 0, 255}, {0, 255, 0, 255},   {0, 0, 255, 255},
                                          {255, 255, 0, 255},    {0, 255, 255, 255}, {255, 0, 255, 255}};

MeshData CutBox() {
    constexpr int Cuts = 8;
    MeshData box;
    for (int side = 0; side < 6; ++side) {
        Vec3 out(0);
        out[side / 2] = side % 2 ? 1.F : -1.F;
        const Vec3 across(out.y != 0 || out.z != 0 ? 1 : 0, out.x != 0 ? 1 : 0, 0);
        const Vec3 along = glm::cross(out, across);
        const auto first = static_cast<std::uint32_t>(box.Vertices.size());
        for (int row = 0; row <= Cuts; ++row) {
            for (int column = 0; column <= Cuts; ++column) {
                const Vec2 at = Vec2(column, row) / static_cast<float>(Cuts) * 2.F - 1.F;
                box.Vertices.push_back(
                    {.Position = out + across * at.x + along * at.y, .Normal = out, .Color = SideColors.at(side)});
            }
        }
        for (std::uint32_t row = 0; row < Cuts; ++row) {
            for (std::uint32_t column = 0; column < Cuts; ++column) {
                const std::uint32_t corner = first + row * (Cuts + 1) + column;
                box.Indices.insert(box.Indices.end(), {corner, corner + Cuts + 1, corner + 1, corner + 1,
                                                       corner + Cuts + 1, corner + Cuts + 2});
            }
        }
    }
    return box;
}

Material Painted(Color color) {
    Material material;
    material.Shading = Shading::Baked;
    material.SetColor(Material::Slot::Primary, color);
    return material;
}

class RenderTest : public LoopTest {
protected:
    Node& AddSquare(Vec3 position, Color color) {
        Node& node = scene.AddChild("Square");
        node.SetPosition(position);
        node.Add<MeshRenderer>(std::make_shared<Mesh>(Square()), Painted(color));
        return node;
    }

    Pixel SeenAt(Vec3 world) {
        const glm::ivec2 point = camera.WorldToScreenPoint(world);
        return window->Screenshot().At(point.x, Screen::Height() - 1 - point.y);
    }

    static constexpr int Width = 320;
    std::optional<Window> window{WindowOptions{.Width = Width, .Height = 180, .Offscreen = true}};
    Node& scene = Stage::ActiveScene();
    Camera& camera = scene.AddChild("Camera").Add<Camera>();
};

TEST_F(RenderTest, AMeshAppearsWhereItsPlaceProjectsInEveryViewportAndWindow) {
    const Vec3 place(2, 1, 6);
    AddSquare(place, {1, 0, 0});
    EXPECT_GT(camera.WorldToScreenPoint(place).x, Screen::Size().x / 2);
    EXPECT_GT(camera.WorldToScreenPoint(place).y, Screen::Size().y / 2);
    EXPECT_LT(camera.WorldToScreenPoint(-place).z, 0);
    EXPECT_EQ(SeenAt(place), Red);

    camera.Viewport = {0.4F, 0.2F, 1, 1};
    EXPECT_EQ(camera.PixelRect(), (ViewRect{128, 36, 192, 144}));
    EXPECT_EQ(SeenAt(place), Red);

    window.emplace(WindowOptions{.Width = Width, .Height = 240, .Offscreen = true});
    EXPECT_EQ(SeenAt(place), Red);
}

// Once nothing has been linked for a while the compiler is let go; a program linked after that still draws.
TEST_F(RenderTest, ProgramsLinkedAfterTheCompilerIsLetGoStillDraw) {
    const Vec3 place(0, 0, 4);
    AddSquare(place, {1, 0, 0});
    EXPECT_EQ(SeenAt(place), Red);
    for (int frame = 0; frame < 100; ++frame) window->Present();
    window.emplace(WindowOptions{.Width = Width, .Height = 180, .Offscreen = true});
    EXPECT_EQ(SeenAt(place), Red);
}

// A world's first frame links every program a world is drawn with and lets the compiler go, so that a battle's first
// frames, which load its level too, link nothing.
TEST_F(RenderTest, AWorldsFirstFrameLinksEveryProgramAtOnce) {
    const Vec3 place(0, 0, 4);
    AddSquare(place, {1, 0, 0});
    EXPECT_EQ(SeenAt(place), Red);
    EXPECT_FALSE(Shader::HoldsCompiler());

    Material lit = Painted({0, 1, 0});
    lit.Shading = Shading::Lit;
    Node& lighted = AddSquare(place - Vec3(0, 0, 1), {0, 1, 0});
    lighted.Require<MeshRenderer>().Material = lit;
    EXPECT_GT(SeenAt(place).G, 0);
    EXPECT_FALSE(Shader::HoldsCompiler());
}

TEST_F(RenderTest, ALaterCameraDrawsItsLayerOverNearerThings) {
    AddSquare({0, 0, 1}, {1, 0, 0});
    AddSquare({0, 0, 5}, {0, 1, 0}).SetLayer(9);
    EXPECT_EQ(SeenAt({0, 0, 5}), Red);

    auto& overlay = camera.GetNode().Add<Camera>();
    overlay.CullingMask = 1 << 9;
    overlay.DrawsSky = false;
    overlay.Order = 1;
    EXPECT_EQ(SeenAt({0, 0, 5}), Green);
    EXPECT_EQ(SeenAt({0.3F, 0, 1}), Red);
}

// The later camera's solid meshes are drawn before the earlier one's, yet the picture is as if they came after: what
// is see-through in the earlier camera's view stays behind them, and what is see-through in the later one's lies over
// the earlier camera's solid meshes.
TEST_F(RenderTest, ALaterCamerasLayerCoversWhatIsSeeThroughBeforeItAndShowsThroughItsOwn) {
    const auto addGlass = [&](Vec3 position) -> Node& {
        Node& glass = AddSquare(position, {0, 0, 1, 0.5F});
        glass.Require<MeshRenderer>().Material.Shading = Shading::Blended;
        return glass;
    };
    // Behind glass, the lower half under the later camera's solid square, the upper half under its glass.
    AddSquare({0, 0, 3}, {1, 0, 0});
    addGlass({0, 0, 2});
    AddSquare({0, -0.45F, 3}, {0, 1, 0}).SetLayer(9);
    addGlass({0, 0.45F, 3}).SetLayer(9);
    auto& overlay = camera.GetNode().Add<Camera>();
    overlay.CullingMask = 1 << 9;
    overlay.DrawsSky = false;
    overlay.Order = 1;
    camera.CullingMask = ~overlay.CullingMask;

    EXPECT_EQ(SeenAt({0, -0.3F, 3}), Green);
    const Pixel throughBothPanes = SeenAt({0, 0.3F, 3});
    EXPECT_EQ(throughBothPanes.G, 0);
    EXPECT_GT(throughBothPanes.R, 30);
    EXPECT_LT(throughBothPanes.R, 100);
    EXPECT_GT(throughBothPanes.B, 150);
}

TEST_F(RenderTest, ACameraWithALightOfItsOwnShowsItsLayerInThatLight) {
    Node& square = AddSquare({0, 0, 4}, {0.5F, 0.5F, 0.5F});
    square.Require<MeshRenderer>().Material.Shading = Shading::Lit;
    square.SetLayer(9);
    // The scene's sun lights the back of the square, which faces the camera in the dark.
    Atmosphere night;
    night.ToSun = {0, 0, 1};
    night.AmbientSky = night.AmbientGround = {0.1F, 0.1F, 0.1F};
    scene.Add<Environment>(night);
    camera.CullingMask = 1 << 9;
    const Pixel inTheDark = SeenAt({0, 0, 4});

    Atmosphere studio = night;
    studio.ToSun = {0, 0, -1};
    camera.OwnLight = studio;
    const Pixel inItsLight = SeenAt({0, 0, 4});
    EXPECT_LT(inTheDark.R, 40);
    EXPECT_GT(inItsLight.R, inTheDark.R + 60);
}

TEST_F(RenderTest, WhatIsOutOfSightOrSwitchedOffCostsNoDrawCall) {
    window->Draw();
    const int sky = Screen::Counts().DrawCalls;
    AddSquare({0, 0, -5}, {});
    AddSquare({30, 0, 5}, {});
    AddSquare({0, 0, 5}, {}).SetActive(false);
    AddSquare({0, 0, 6}, {});
    window->Draw();
    EXPECT_EQ(Screen::Counts().DrawCalls, sky + 1);
}

// Solid meshes reach the library without the triangles that it would cull, and the picture does not change.
TEST_F(RenderTest, ASolidMeshIsSentWithoutTheTrianglesTurnedAwayOrOutOfSight) {
    struct Case {
        const char* Name;
        Vec3 Place;
        Vec3 Scale;
        int FarFaces;
        std::optional<Pixel> Middle;
    };
    const auto box = std::make_shared<Mesh>(CutBox());
    window->Draw();
    const int sky = Screen::Counts().Triangles;
    for (const Case& seen : {
             // The near side alone faces the camera.
             Case{"ahead", {0, 0, 4}, Vec3(1), 0, SideColors[4]},
             // Mirrored, the box shows its inside: the far side and the four between.
             Case{"mirrored", {0, 0, 4}, {-1, 1, 1}, 5, SideColors[5]},
             // From inside, every side is turned away.
             Case{"around the eye", {0, 0, 0.5F}, Vec3(1), -1, std::nullopt},
             // Behind the camera, nothing of it is sent.
             Case{"behind", {0, 0, -4}, Vec3(1), -1, std::nullopt},
         }) {
        SCOPED_TRACE(seen.Name);
        Node& node = scene.AddChild("Box");
        node.SetPosition(seen.Place);
        node.SetLocalScale(seen.Scale);
        node.Add<MeshRenderer>(box, Painted({1, 1, 1}));
        window->Draw();
        const int sent = Screen::Counts().Triangles - sky;
        // A side is 128 triangles; of the sides seen edge on or beyond the view none is sent.
        if (seen.FarFaces < 0) EXPECT_EQ(sent, 0);
        if (seen.FarFaces == 0) EXPECT_EQ(sent, 128);
        if (seen.FarFaces > 0) EXPECT_LE(sent, seen.FarFaces * 128);
        if (seen.FarFaces > 0) EXPECT_GT(sent, 128);
        if (seen.Middle) EXPECT_EQ(SeenAt({0, 0, seen.Place.z}), *seen.Middle);
        node.Destroy();
        Step();
    }
}

// The triangles that face the eye are sent anew for each mesh, through one store that every mesh shares.
TEST_F(RenderTest, MeshesSentInPartInOneFrameEachShowTheirOwnTriangles) {
    const auto box = std::make_shared<Mesh>(CutBox());
    Node& ahead = scene.AddChild("Box");
    ahead.SetPosition({-1.5F, 0, 6});
    ahead.Add<MeshRenderer>(box, Painted({1, 1, 1}));
    Node& mirrored = scene.AddChild("Mirrored box");
    mirrored.SetPosition({1.5F, 0, 6});
    mirrored.SetLocalScale({-1, 1, 1});
    mirrored.Add<MeshRenderer>(box, Painted({1, 1, 1}));
    window->Draw();
    EXPECT_LT(Screen::Counts().Triangles, 2 * box->TriangleCount());
    EXPECT_EQ(SeenAt(ahead.Position()), SideColors[4]);
    EXPECT_EQ(SeenAt(mirrored.Position()), SideColors[5]);
}

// Indices go to the library in two bytes where they fit; a mesh with more vertices than that names keeps all four,
// whole or sent in part, beside one that fits in the same frame.
TEST_F(RenderTest, AMeshWithMoreVerticesThanTwoBytesNameShowsItsOwnTriangles) {
    MeshData large = CutBox();
    constexpr std::uint32_t Unused = 70000;
    large.Vertices.insert(large.Vertices.begin(), Unused, Vertex{.Position = Vec3(0, 3, 0)});
    for (std::uint32_t& index : large.Indices) index += Unused;
    const auto box = std::make_shared<Mesh>(CutBox());
    for (const bool inPart : {true, false}) {
        SCOPED_TRACE(inPart ? "in part" : "whole");
        std::vector<Node*> shown;
        for (const auto& [mesh, x] : {std::pair{std::make_shared<Mesh>(large), -1.5F}, std::pair{box, 1.5F}}) {
            Node& node = *shown.emplace_back(&scene.AddChild("Box"));
            node.SetPosition({x, 0, 6});
            // Flattened, a mesh is sent whole: which of its triangles face the eye cannot be told.
            if (!inPart) node.SetLocalScale({1, 1, 0});
            node.Add<MeshRenderer>(mesh, Painted({1, 1, 1}));
        }
        window->Draw();
        if (inPart) EXPECT_LT(Screen::Counts().Triangles, 2 * box->TriangleCount());
        for (const Node* node : shown) EXPECT_EQ(SeenAt(node->Position() - Vec3(0, 0, 1)), SideColors[4]);
        for (Node* node : shown) node->Destroy();
        Step();
    }
}

// A box that the level draws hides what lies wholly behind the sides that face the eye. What peeks past its edge, lies
// in front or on it, reaches behind the eye, or is seen past a side that the level does not draw still shows.
TEST_F(RenderTest, AnOccluderHidesWhatLiesWhollyBehindItsDrawnSides) {
    struct Case {
        const char* Name;
        Vec3 Center;
        Vec3 Size;
        bool Hidden;
    };
    const std::vector<std::string> everySide{"-x", "+x", "-y", "+y", "-z", "+z"};
    // Four metres wide and three high, its near side 5 m ahead.
    Node& wall = scene.AddChild("Wall");
    wall.SetPosition({0, 0, 5.25F});
    Occluder& occluder = wall.Add<Occluder>(Vec3(4, 3, 0.5F), Occluder::ReadSides(everySide));
    OcclusionMap map;
    const auto hides = [&](const Case& seen) {
        map.Build(camera, RenderWorld::Get().Occluders.Members());
        return map.Hides(Bounds{seen.Center - seen.Size / 2.F, seen.Center + seen.Size / 2.F});
    };
    const Case behind{"behind its middle", {0, 0, 8}, Vec3(1), true};
    for (const Case& seen : {
             behind,
             Case{"just beyond its far side", {0, 0, 5.6F}, Vec3(0.2F), true},
             Case{"behind, up to its outline", {3, 0.9F, 10}, Vec3(1), true},
             Case{"peeking past its edge", {3, 0, 8}, Vec3(1), false},
             Case{"wider than it", {0, 0, 30}, {30, 1, 1}, false},
             Case{"in front", {0, 0, 3}, Vec3(1), false},
             Case{"painted on its near side", {0, 0, 4.99F}, {1, 1, 0.01F}, false},
             Case{"reaching behind the eye", {0, 0, 4}, {1, 1, 10}, false},
         }) {
        EXPECT_EQ(hides(seen), seen.Hidden) << seen.Name;
    }
    // A long triangle behind it from corner to corner, which a ball around it would reach far past; the eye is where
    // the view's own space begins.
    const Vec3 lowCorner(-3.2F, -2.3F, 9);
    const Vec3 highCorner(3.2F, 2.3F, 9);
    EXPECT_TRUE(map.HidesTriangleInView({lowCorner, highCorner, Vec3(3.2F, 2.2F, 9.1F)})) << "a long triangle";
    EXPECT_FALSE(map.HidesTriangleInView({lowCorner, highCorner, Vec3(4.5F, 2.3F, 9)})) << "a corner past its edge";
    EXPECT_FALSE(map.HidesTriangleInView({lowCorner, highCorner, Vec3(0, 0, -1)})) << "a corner behind the eye";

    occluder.Sides = Occluder::ReadSides(std::vector<std::string>{"-x", "+x", "-y", "+y", "+z"});
    EXPECT_FALSE(hides(behind)) << "past a side that is not drawn";
    occluder.Sides = Occluder::ReadSides(everySide);
    wall.SetLayer(9);
    camera.CullingMask = AllLayers & ~(LayerMask{1} << 9);
    EXPECT_FALSE(hides(behind)) << "on a layer that the camera does not draw";
    camera.CullingMask = 1 << 9;
    EXPECT_TRUE(hides(behind)) << "on the camera's own layer";
    wall.SetPosition({0, 0, 0});
    EXPECT_FALSE(hides(behind)) << "from inside it";
    // A side that passes the eye is cut at the near plane, and what lies behind the rest of it is hidden.
    wall.SetPosition({1.5F, 0, 10});
    occluder.Size = {1, 3, 40};
    EXPECT_TRUE(hides({"beyond a side that passes the eye", {4, 0, 12}, Vec3(1), true}));
    EXPECT_THROW(Occluder::ReadSides(std::vector<std::string>{"up"}), std::runtime_error);
}

// What an occluder hides is not sent to be drawn, and the picture is the same to the pixel.
TEST_F(RenderTest, AMeshBehindADrawnBoxIsNotSentAndThePictureStays) {
    const auto box = std::make_shared<Mesh>(CutBox());
    Node& wall = scene.AddChild("Wall");
    wall.SetPosition({0, 0, 6});
    wall.SetLocalScale({2, 1.5F, 0.5F});
    wall.Add<MeshRenderer>(box, Painted({1, 1, 1}));
    // Its size is the mesh's own, and the node's scale stretches both.
    Occluder& occluder = wall.Add<Occluder>(Vec3(2), Occluder::ReadSides(std::vector<std::string>{"-z"}));
    for (const Vec3& place : {Vec3(0, 0, 14), Vec3(5.5F, 0, 14)}) {
        Node& behind = scene.AddChild("Behind");
        behind.SetPosition(place);
        behind.Add<MeshRenderer>(box, Painted({1, 1, 1}));
    }
    occluder.SetEnabled(false);
    const Image whole = window->Screenshot();
    const int all = Screen::Counts().Triangles;
    occluder.SetEnabled(true);
    const Image hidden = window->Screenshot();
    EXPECT_TRUE(std::equal(hidden.Data(), hidden.Data() + hidden.Width() * hidden.Height(), whole.Data()));
    // The box in the middle is hidden whole, and of the one that peeks past the wall's edge some triangles are.
    EXPECT_LT(Screen::Counts().Triangles, all - 128);
    EXPECT_GT(Screen::Counts().Triangles, 128);
}

// With a later camera, drawn first, the first camera is culled and its triangles are sorted out on other threads
// while the later one is drawn: it sends what it would alone, and the later camera's own solid mesh is still sent
// without its turned-away sides.
TEST_F(RenderTest, AFirstCameraCulledWhileALaterOneIsDrawnSendsWhatItWouldAlone) {
    const auto box = std::make_shared<Mesh>(CutBox());
    Node& wall = scene.AddChild("Wall");
    wall.SetPosition({0, 0, 6});
    wall.SetLocalScale({2, 1.5F, 0.5F});
    wall.Add<MeshRenderer>(box, Painted({1, 1, 1}));
    wall.Add<Occluder>(Vec3(2), Occluder::ReadSides(std::vector<std::string>{"-z"}));
    for (const Vec3& place : {Vec3(0, 0, 14), Vec3(5.5F, 0, 14)}) {
        Node& behind = scene.AddChild("Behind");
        behind.SetPosition(place);
        behind.Add<MeshRenderer>(box, Painted({1, 1, 1}));
    }
    camera.CullingMask &= ~(1 << 9);
    const Image alone = window->Screenshot();
    const int sentAlone = Screen::Counts().Triangles;

    auto& overlay = camera.GetNode().Add<Camera>();
    overlay.CullingMask = 1 << 9;
    overlay.DrawsSky = false;
    overlay.Order = 1;
    const Image beside = window->Screenshot();
    EXPECT_EQ(Screen::Counts().Triangles, sentAlone);
    EXPECT_TRUE(std::equal(beside.Data(), beside.Data() + beside.Width() * beside.Height(), alone.Data()));

    Node& held = scene.AddChild("Held");
    held.SetPosition({0, 0, 3});
    held.SetLayer(9);
    held.Add<MeshRenderer>(box, Painted({1, 1, 1}));
    window->Draw();
    // Its near side alone.
    EXPECT_EQ(Screen::Counts().Triangles, sentAlone + 128);
    EXPECT_EQ(SeenAt(held.Position()), SideColors[4]);
}

// The sky is drawn at the far plane where nothing else is, so what of the dome lies beside the view or behind the
// ground and the walls is not sent, and the picture stays. The ground's top alone is drawn; a wall six metres wide
// and high stands ahead.
TEST_F(RenderTest, TheSkyIsSentOnlyWhereNothingHidesIt) {
    const auto box = std::make_shared<Mesh>(CutBox());
    Node& ground = scene.AddChild("Ground");
    ground.SetPosition({0, -2, 20});
    ground.SetLocalScale({40, 1, 40});
    ground.Add<MeshRenderer>(box, Painted({1, 1, 1}));
    ground.Add<Occluder>(Vec3(2), Occluder::ReadSides(std::vector<std::string>{"+y"}));
    Node& wall = scene.AddChild("Wall");
    wall.SetPosition({0, 0, 8});
    wall.SetLocalScale({3, 3, 0.5F});
    wall.Add<MeshRenderer>(box, Painted({1, 1, 1}));
    wall.Add<Occluder>(Vec3(2), Occluder::ReadSides(std::vector<std::string>{"-z"}));

    struct Case {
        const char* Name;
        // Three corners, each as an elevation and a bearing in degrees.
        std::array<Vec2, 3> Corners;
        bool Hidden;
    };
    OcclusionMap map;
    map.Build(camera, RenderWorld::Get().Occluders.Members());
    for (const Case& seen : {
             Case{"behind the wall", {Vec2(5, -5), Vec2(5, 5), Vec2(15, 0)}, true},
             Case{"under the horizon ahead", {Vec2(-12, -10), Vec2(-12, 10), Vec2(-20, 0)}, true},
             Case{"from straight down to under the horizon", {Vec2(-90, 0), Vec2(-12, -15), Vec2(-12, 0)}, true},
             Case{"behind the eye", {Vec2(20, 170), Vec2(20, 190), Vec2(40, 180)}, true},
             Case{"above the wall", {Vec2(24, -5), Vec2(24, 5), Vec2(28, 0)}, false},
             Case{
                 "from behind the eye into the view above the wall", {Vec2(25, 170), Vec2(25, 0), Vec2(40, 90)}, false},
             Case{"just over the ground's far edge", {Vec2(-0.5F, 30), Vec2(-0.5F, 40), Vec2(0.5F, 35)}, false},
         }) {
        std::array<Vec3, 3> directions{};
        std::ranges::transform(seen.Corners, directions.begin(),
                               [](Vec2 corner) { return Euler(-corner.x, corner.y, 0) * Axis::Forward; });
        EXPECT_EQ(map.HidesFarAway(directions), seen.Hidden) << seen.Name;
    }

    const std::vector<Occluder*> occluders = RenderWorld::Get().Occluders.Members();
    for (Occluder* occluder : occluders) occluder->SetEnabled(false);
    const Image whole = window->Screenshot();
    const int all = Screen::Counts().Triangles;
    for (Occluder* occluder : occluders) occluder->SetEnabled(true);
    const Image hidden = window->Screenshot();
    EXPECT_TRUE(std::equal(hidden.Data(), hidden.Data() + hidden.Width() * hidden.Height(), whole.Data()));
    // Of the dome's 480 triangles, most lie beside a view of 60 degrees; of those in it, most are hidden.
    EXPECT_LT(Screen::Counts().Triangles, all - 400);
}

TEST_F(RenderTest, CombinedPartsKeepTheirColoursAndFollowTheSkeletonByName) {
    const std::vector<Handle<Node>> skeleton{scene.AddChild("Left"), scene.AddChild("Right")};
    std::vector<const SkinnedMeshRenderer*> parts;
    Node& bench = scene.AddChild("Bench");
    for (const auto& [bone, color] : {std::pair{"Right", Color{0, 1, 0}}, {"Left", Color{1, 0, 0}}}) {
        MeshData data = Square();
        data.BindPoses = {Mat4(1)};
        auto& part = bench.AddChild("Part").Add<SkinnedMeshRenderer>(std::make_shared<Mesh>(data), Painted(color));
        part.Bones = {part.GetNode().AddChild(bone)};
        part.Rebind(skeleton);
        parts.push_back(&part);
    }
    Node& far = scene.AddChild("Combined");
    far.SetPosition({0, 0, -100});
    SkinnedMeshRenderer::Combine(parts, far).Material.Shading = Shading::Baked;
    bench.Destroy();
    Step();

    skeleton[0]->SetPosition({-1, 0, 4});
    skeleton[1]->SetPosition({1, 0, 4});
    EXPECT_EQ(SeenAt({-1, 0, 4}), Red);
    EXPECT_EQ(SeenAt({1, 0, 4}), Green);
}

TEST_F(RenderTest, AnEffectShowsForItsLengthAndLeavesTheGamesRandomSourceAlone) {
    Random::Seed(7);
    const float firstDraw = Random::Value();
    Random::Seed(7);

    const Vec3 place(0, 0, 8);
    const Pixel sky = SeenAt(place);
    Node& node = scene.AddChild("Blast");
    node.SetPosition(place);
    auto& blast = node.Add<ParticleSystem>("effects/explosion");
    blast.Play();
    Step(2);
    EXPECT_NE(SeenAt(place), sky);
    StepFor(2s);
    EXPECT_FALSE(blast.IsPlaying());
    EXPECT_EQ(SeenAt(place), sky);
    EXPECT_EQ(Random::Value(), firstDraw);
}

// Each round runs once on every kept thread, a start waits for the round before it, and the threads stop with them.
TEST(FrameWorkersTest, EachRoundRunsOnceOnEveryThreadAndIsAwaitedWhole) {
    constexpr int Rounds = 2000;
    std::array<std::atomic<int>, 3> runs{};
    {
        FrameWorkers workers(runs.size());
        for (int round = 1; round <= Rounds; ++round) {
            workers.Start([&runs, round](std::size_t place) {
                // A round never overlaps the one before.
                EXPECT_EQ(runs.at(place).load(), round - 1);
                ++runs.at(place);
            });
            if (round % 2 == 0) {
                workers.Await();
                for (const std::atomic<int>& run : runs) EXPECT_EQ(run.load(), round);
            }
        }
    }
    for (const std::atomic<int>& run : runs) EXPECT_EQ(run.load(), Rounds);
    const FrameWorkers unused(2);
}

}  // namespace
}  // namespace engine
