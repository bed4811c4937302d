#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/app/window.h"
#include "engine/model/model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "tests/support/engine/finger.h"
#include "tests/support/engine/loop_test.h"

namespace engine {
namespace {

constexpr char Controls[] = R"(
    <window layer="normal">
      <column style="dialog" width="360" anchor="right" x="64">
        <text style="title" text="Drill"/>
        <button id="crouch" style="primary" icon="crouch" text="Crouch"/>
      </column>
    </window>)";

class PictureTest : public LoopTest {
protected:
    static Animator& AddFigure(Node& scene) {
        Node& figure = InstantiateModel("models/figure/soldier_tp", scene);
        figure.SetLocalRotation(Euler(0, 150, 0));
        std::vector<Handle<Node>> bones;
        figure.ForEach([&](Node& bone) { bones.emplace_back(bone); });
        for (const auto& [model, material] : {std::pair{"models/outfits/recruit_tp", "materials/outfits/recruit_0"},
                                              {"models/heads/tan", "materials/heads/tan_0"},
                                              {"models/helmets/combat", "materials/helmets/combat_0"}}) {
            auto& part = InstantiateModel(model, scene).Require<SkinnedMeshRenderer>();
            part.Material = *Resources::Require<Material>(material);
            part.Rebind(bones);
        }
        InstantiateModel("models/weapons/lancer_tp", figure.Require("WeaponR"));

        auto& animator = figure.Require<Animator>();
        animator.LoadController("animators/soldier_tp");
        animator.SetInteger("WeaponType", 7);
        return animator;
    }

    static Pixel At(const Image& picture, Vec2 screenPoint) {
        return picture.At(RoundToInt(screenPoint.x), picture.Height() - 1 - RoundToInt(screenPoint.y));
    }

    Window window{{.Offscreen = true, .AlwaysSmooth = true}};
};

// The picture is left beside the test program, to be looked at.
TEST_F(PictureTest, ATouchOnTheInterfaceMakesALitFigureCrouch) {
    Stage::DefineOthers(BuildSceneFromModel);
    Node& scene = Stage::Load("Meta");
    auto& camera = scene.AddChild("Camera").Add<Camera>();
    camera.GetNode().SetPosition({0.6F, 1, -2.2F});
    const Image empty = window.Screenshot();

    Animator& figure = AddFigure(scene);
    auto& button = ui::Template::Parse(Controls, "drill").Create().Find<ui::Button>("crouch");
    const Subscription clicking = button.Clicked.Subscribe([&] { figure.SetBool("Crouch", true); });
    StepFor(1s);
    const Vec2 head = camera.WorldToScreenPoint(figure.GetNode().Require("Head").Position() + Axis::Up * 0.1F);
    EXPECT_NE(At(window.Screenshot(), head), At(empty, head));

    Tavrin::Ostra::Testing::Finger([this] { Step(); }).Tap("crouch");
    StepFor(1s);
    const Image crouched = window.Screenshot();
    crouched.SavePng(ProgramFolder() / "pictures/figure_under_interface.png");
    EXPECT_EQ(At(crouched, head), At(empty, head));
    const Vec2 dialog(Screen::Size().x - 80, Screen::Size().y / 2);
    EXPECT_NE(At(crouched, dialog), At(empty, dialog));
}

}  // namespace
}  // namespace engine
