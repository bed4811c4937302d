#include <gmock/gmock.h>

#include <fstream>

#include "engine/animation/animator.h"
#include "engine/app/window.h"
#include "engine/model/model.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/stage.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/pictures.h"
#include "engine/ui/widgets.h"
#include "tests/support/engine/finger.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/engine/temporary_folder.h"

namespace engine {
namespace {

constexpr char Controls[] = R"(
    <window layer="normal">
      <column style="dialog" width="360" anchor="right" x="64">
        <text style="title" text="Drill"/>
        <button id="crouch" style="primary" icon="crouch" text="Crouch"/>
      </column>
    </window>)";

bool Same(const Image& a, const Image& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + static_cast<std::ptrdiff_t>(a.Width()) * a.Height(), b.Data());
}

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

// A window that covers the screen with an opaque panel hides the world and the windows under it, which are then not
// drawn; one that lets them show through hides nothing.
TEST_F(PictureTest, AnOpaqueScreenOverTheWorldIsAllThatIsDrawn) {
    Stage::DefineOthers(BuildSceneFromModel);
    Node& scene = Stage::Load("Meta");
    scene.AddChild("Camera").Add<Camera>().GetNode().SetPosition({0.6F, 1, -2.2F});
    const Animator& figure = AddFigure(scene);
    ui::Template::Parse(Controls, "drill").Create();
    const auto drawn = [this] {
        window.Draw();
        window.Present();
        return Screen::Counts();
    };
    StepFor(100ms);
    const DrawCounts everything = drawn();

    ui::Element& veil = ui::Template::Parse(R"(<window layer="modal" fill="black/50"/>)", "veil").Create();
    Step();
    EXPECT_GT(drawn().Triangles, everything.Triangles);

    ui::Element& cover = ui::Template::Parse(R"(<window layer="modal" style="screen"/>)", "cover").Create();
    Step();
    const DrawCounts covered = drawn();
    EXPECT_LT(covered.Triangles, 20);
    EXPECT_LT(covered.DrawCalls, everything.DrawCalls);
    // The screen's shade runs from top to bottom, so the figure would show as a change along a row.
    const Vec2 head = Camera::Main()->WorldToScreenPoint(figure.GetNode().Require("Head").Position());
    const Image picture = window.Screenshot();
    EXPECT_EQ(At(picture, head), At(picture, {8, head.y}));

    cover.SetAlpha(0.5F);
    Step();
    EXPECT_GT(drawn().Triangles, everything.Triangles);
    cover.GetNode().Destroy();
    veil.GetNode().Destroy();
    Step();
    EXPECT_EQ(drawn().Triangles, everything.Triangles);
}

// The interface's programs are linked in the first frame before the world's, which then lets the compiler go: linked
// after it, they would take the compiler up again, and hold it through the frames after.
TEST_F(PictureTest, TheFirstFrameLinksTheInterfacesProgramsBeforeTheCompilerIsLetGo) {
    Stage::DefineOthers(BuildSceneFromModel);
    Node& scene = Stage::Load("Meta");
    scene.AddChild("Camera").Add<Camera>().GetNode().SetPosition({0.6F, 1, -2.2F});
    ui::Element& controls = ui::Template::Parse(Controls, "drill").Create();
    StepFor(100ms);
    const Image both = window.Screenshot();
    EXPECT_FALSE(Shader::HoldsCompiler());

    controls.GetNode().Destroy();
    Step();
    const Vec2 dialog(Screen::Size().x - 80, Screen::Size().y / 2);
    EXPECT_NE(At(both, dialog), At(window.Screenshot(), dialog));
}

// Pictures are decoded once, on their own thread, and kept within the size that the interface draws them at; a larger
// drawing reads the file again without keeping that size.
TEST_F(PictureTest, APreparedPictureIsKeptAtTheSizeItIsDrawn) {
    ui::Pictures& pictures = ui::Pictures::Get();
    const std::string path = "pictures/weapons/hornet_card";
    pictures.Prepare({path, "pictures/no_such_picture"});
    WaitForPictures();

    const ui::DecodedPicture prepared = pictures.Find(path, 120);
    ASSERT_TRUE(prepared.Pixels);
    EXPECT_EQ(prepared.FileSize, Vec2(480, 288));
    EXPECT_EQ(prepared.Pixels->Width(), ui::Pictures::PreparedPixels());
    EXPECT_TRUE(Same(*pictures.Find(path, 150).Pixels, *prepared.Pixels));
    // Kept deflated, at a small part of its pixels' size.
    const auto pixelBytes = static_cast<std::size_t>(prepared.Pixels->Width()) * prepared.Pixels->Height() * 4;
    EXPECT_LT(pictures.KeptBytes(), pixelBytes / 4);

    const ui::DecodedPicture whole = pictures.Find(path, 1000);
    EXPECT_EQ(whole.Pixels->Width(), 480);
    EXPECT_TRUE(Same(*pictures.Find(path, 120).Pixels, *prepared.Pixels));
    EXPECT_FALSE(pictures.Find("pictures/no_such_picture", 120).Pixels);
}

// A picture is reduced from its file's rows as they are read, with what the whole decoded picture reduces to: a
// picture with alpha, and one that fills the screen stored without it, over target rows that cover uneven numbers of
// the file's rows.
TEST_F(PictureTest, APictureReducedAsItsFileIsReadIsTheSameAsOneReducedWhole) {
    for (const auto& [path, side] : {std::pair{"pictures/weapons/hornet_card", 200},
                                     {"pictures/loading", 192},
                                     {"pictures/locations/MP_DM_Harbor_F", 1000}}) {
        const Image whole = Image::Load(*FindAsset(std::string(path) + ".png"));
        const glm::ivec2 size =
            ui::Pictures::Fitted(Vec2(whole.Width(), whole.Height()), std::max(side, ui::Pictures::PreparedPixels()));
        const ui::DecodedPicture found = ui::Pictures::Get().Find(path, side);
        ASSERT_TRUE(found.Pixels) << path;
        EXPECT_TRUE(Same(*found.Pixels, ui::Pictures::Reduce(whole, size))) << path;
    }
}

// However many pictures a player has seen, what is kept stays within its budget: the one found longest ago goes first,
// and a picture let go is decoded again, the same, when it is next drawn.
TEST_F(PictureTest, KeptPicturesStayWithinTheirBudgetAndTheLeastRecentGoFirst) {
    ui::Pictures& pictures = ui::Pictures::Get();
    const std::vector<std::string> paths = {"pictures/weapons/hornet_card", "pictures/weapons/viper_card",
                                            "pictures/weapons/wren_card"};
    for (const std::string& path : paths) {
        pictures.Prepare({path});
        WaitForPictures();
    }
    const ui::DecodedPicture second = pictures.Find(paths[1], 120);
    pictures.Find(paths[0], 120);

    const std::size_t budget = pictures.KeptBytes() - 1;
    pictures.KeepWithin(budget);
    EXPECT_TRUE(pictures.Keeps(paths[0]));
    EXPECT_TRUE(pictures.Keeps(paths[1]));
    EXPECT_FALSE(pictures.Keeps(paths[2])) << "prepared last, but found longest ago";

    // Found again, it is decoded anew and kept, and the one found longest ago makes room.
    ASSERT_TRUE(pictures.Find(paths[2], 120).Pixels);
    EXPECT_TRUE(pictures.Keeps(paths[2]));
    EXPECT_FALSE(pictures.Keeps(paths[1]));
    EXPECT_LE(pictures.KeptBytes(), budget);
    EXPECT_TRUE(Same(*pictures.Find(paths[1], 120).Pixels, *second.Pixels));
    EXPECT_LE(pictures.KeptBytes(), budget);
}

// A picture that no window has shown for a second lets go of its texture, also while nothing is drawn, and looks the
// same when it is shown again.
TEST_F(PictureTest, APictureOffTheScreenIsLetGoAndComesBackTheSame) {
    constexpr char Card[] = R"(
        <window layer="normal">
          <image sprite="pictures/weapons/hornet_card" width="480" height="288"/>
        </window>)";
    const auto drawn = [this] {
        window.Draw();
        window.Present();
        return window.Screenshot();
    };
    ui::Element& card = ui::Template::Parse(Card, "card").Create();
    Step();
    const Image shown = drawn();

    ui::Element& cover = ui::Template::Parse(R"(<window layer="modal" style="screen"/>)", "cover").Create();
    Step();
    const Image covered = drawn();
    EXPECT_FALSE(Same(covered, shown));
    StepFor(2s);
    cover.GetNode().Destroy();
    Step();
    EXPECT_TRUE(Same(drawn(), shown));

    // Hidden and let go between two drawings, the last of which still showed it.
    card.GetNode().SetActive(false);
    StepFor(2s);
    card.GetNode().SetActive(true);
    Step();
    EXPECT_TRUE(Same(drawn(), shown));
}

// A picture drawn somewhat smaller than it was decoded is drawn from the decoded pixels at once, and at its own size
// from the first frame after the pictures' threads have reduced it; one drawn much smaller is reduced before it is
// drawn.
TEST_F(PictureTest, APictureIsNotHeldUpByItsReduction) {
    ui::Pictures& pictures = ui::Pictures::Get();
    const std::string path = "pictures/weapons/hornet_card";
    pictures.Prepare({path});
    WaitForPictures();
    ui::FontSet fonts;
    ui::Atlas atlas(fonts);
    const int prepared = ui::Pictures::PreparedPixels();
    const Vec2 decoded(prepared, std::round(prepared * 288.F / 480));

    const int cardWidth = prepared * 5 / 8;
    const Vec2 card(cardWidth, std::round(static_cast<float>(cardWidth) * 288 / 480));
    EXPECT_EQ(atlas.Sprite(path, card, card).Size, decoded);
    atlas.TakeUnpacked();
    EXPECT_TRUE(pictures.IsReducing());
    EXPECT_EQ(atlas.Sprite(path, card, card).Size, decoded) << "asked for once";
    EXPECT_FALSE(atlas.TakeReducedPictures()) << "not done yet";

    ASSERT_TRUE(loop.Settle()) << "the loop waits for the reduction";
    EXPECT_FALSE(pictures.IsReducing());
    EXPECT_TRUE(atlas.TakeReducedPictures());
    EXPECT_EQ(atlas.Sprite(path, card, card).Size, card);
    EXPECT_FALSE(atlas.TakeReducedPictures());

    const int iconWidth = prepared / 4;
    const Vec2 icon(iconWidth, std::round(static_cast<float>(iconWidth) * 288 / 480));
    EXPECT_EQ(atlas.Sprite(path, icon, icon).Size, icon);
    EXPECT_FALSE(pictures.IsReducing());
}

// Kept pictures that a window shows for the first time are unpacked side by side while it is drawn, and that first
// frame shows them as a frame does that decodes them from their files: drawn as decoded, from larger pixels, and
// reduced.
TEST_F(PictureTest, PicturesShownTogetherForTheFirstTimeAreWholeInTheFirstFrame) {
    constexpr char Cards[] = R"(
        <window layer="normal">
          <row>
            <image sprite="pictures/weapons/hornet_card" width="240" height="144"/>
            <image sprite="pictures/weapons/viper_card" width="120" height="72"/>
            <image sprite="pictures/weapons/wren_card" width="48" height="29"/>
          </row>
        </window>)";
    ui::Pictures& pictures = ui::Pictures::Get();
    pictures.Prepare({"pictures/weapons/hornet_card", "pictures/weapons/viper_card", "pictures/weapons/wren_card"});
    WaitForPictures();
    ui::Element& cards = ui::Template::Parse(Cards, "cards").Create();
    Step();
    const Image unpacked = window.Screenshot();

    // Let go, and no longer kept: each is read from its file as it is drawn.
    cards.GetNode().SetActive(false);
    StepFor(2s);
    pictures.Forget();
    cards.GetNode().SetActive(true);
    Step();
    EXPECT_TRUE(Same(window.Screenshot(), unpacked));
}

// Drawings that a window shows for the first time are rasterised side by side while it is recorded, and the frame
// that first shows them has every one of them whole.
TEST_F(PictureTest, DrawingsShownForTheFirstTimeAreWholeInTheFirstFrame) {
    constexpr char Icons[] = R"(
        <window layer="normal">
          <row gap="8">
            <icon name="calendar" size="77" color="accent"/>
            <icon name="gift" size="53"/>
            <icon name="armor" size="41"/>
          </row>
        </window>)";
    ui::Element& icons = ui::Template::Parse(Icons, "icons").Create();
    icons.GetNode().SetActive(false);
    Step();
    const Image without = window.Screenshot();

    icons.GetNode().SetActive(true);
    Step();
    const Image first = window.Screenshot();
    EXPECT_FALSE(Same(first, without));
    StepFor(1s);
    EXPECT_TRUE(Same(window.Screenshot(), first));
}

// A reduced picture is the mean of what each of its pixels covers, and transparent pixels lend it no colour.
TEST(Pictures, AReductionWeighsColoursByTheirAlpha) {
    Image source(4, 2, Pixel{0, 255, 0, 0});
    for (int y = 0; y < 2; ++y) {
        source.At(0, y) = {255, 0, 0, 255};
        source.At(1, y) = {255, 0, 0, 255};
        source.At(2, y) = {0, 0, 255, 255};
    }
    const Image reduced = ui::Pictures::Reduce(source, {2, 1});
    EXPECT_EQ(reduced.At(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(reduced.At(1, 0), (Pixel{0, 0, 255, 128}));
    EXPECT_EQ(ui::Pictures::Fitted({480, 288}, 192), glm::ivec2(192, 115));
    EXPECT_EQ(ui::Pictures::Fitted({96, 96}, 192), glm::ivec2(96, 96));
}

// Each target row takes every source row it covers, in part at its ends, however many it spans: a ramp down a tall
// picture reduces to the means of its stretches.
TEST(Pictures, AReductionTakesEveryRowItCovers) {
    constexpr int Rows = 30;
    constexpr int Cells = 4;
    Image ramp(2, Rows);
    for (int y = 0; y < Rows; ++y) ramp.At(0, y) = ramp.At(1, y) = {0, static_cast<std::uint8_t>(8 * y), 0, 255};
    const Image reduced = ui::Pictures::Reduce(ramp, {1, Cells});
    constexpr double Step = static_cast<double>(Rows) / Cells;
    for (int cell = 0; cell < Cells; ++cell) {
        double sum = 0;
        for (int y = 0; y < Rows; ++y) {
            const double covered = std::max(0.0, std::min(Step * (cell + 1), y + 1.0) - std::max(Step * cell, 1.0 * y));
            sum += covered * 8 * y;
        }
        EXPECT_NEAR(reduced.At(0, cell).G, sum / Step, 0.6) << "cell " << cell;
    }
}

// A picture that fills the screen goes from its file's rows into its texture: its own pixels in the first frame, with
// no decoded copy kept, and again in a new window, which it reads its file for.
TEST_F(LoopTest, APictureThatFillsTheScreenIsItsFilesPixelsInEveryWindow) {
    const std::string path = "pictures/locations/MP_DM_Harbor_F";
    const Image file = Image::Load(*FindAsset(path + ".png"));
    std::optional<Window> window{WindowOptions{.Offscreen = true}};
    ui::Template::Parse(
        R"(<window layer="normal" style="screen"><image sprite=")" + path + R"(" fit="cover"/></window>)", "screen")
        .Create();
    Step();
    EXPECT_TRUE(Same(window->Screenshot(), file));
    EXPECT_FALSE(ui::Pictures::Get().Keeps(path));

    window.emplace(WindowOptions{.Offscreen = true});
    Step();
    EXPECT_TRUE(Same(window->Screenshot(), file));
}

// A file's rows, read one at a time, are the pixels that the whole file decodes to, with alpha and without; they are
// read in order, and a damaged file fails where it is read instead of handing over what is not there.
TEST(Pictures, AFilesRowsAreItsDecodedPixelsReadInOrder) {
    for (const char* path : {"pictures/weapons/hornet_card", "pictures/locations/MP_DM_Harbor_F"}) {
        const std::filesystem::path file = *FindAsset(std::string(path) + ".png");
        const Image whole = Image::Load(file);
        ImageRows rows(file);
        ASSERT_EQ(rows.Width(), whole.Width()) << path;
        ASSERT_EQ(rows.Height(), whole.Height()) << path;
        int differing = 0;
        for (int y = 0; y < rows.Height(); ++y) {
            const Pixel* const decoded = whole.Data() + static_cast<std::ptrdiff_t>(y) * whole.Width();
            differing += std::equal(decoded, decoded + whole.Width(), rows.Row(y)) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << path;
        EXPECT_THROW(rows.Row(0), std::logic_error) << "asked for again";
    }

    const std::filesystem::path file = *FindAsset("pictures/locations/MP_DM_Harbor_F.png");
    const TemporaryFolder folder;
    const std::filesystem::path damaged = folder.Path / "damaged.png";
    std::filesystem::copy_file(file, damaged);
    std::filesystem::resize_file(damaged, std::filesystem::file_size(file) / 2);
    ImageRows rows(damaged);
    EXPECT_THROW(rows.Row(1), std::logic_error) << "out of order";
    EXPECT_THROW(
        {
            for (int y = 0; y < rows.Height(); ++y) rows.Row(y);
        },
        std::runtime_error);

    std::ofstream(folder.Path / "text.png") << "not a picture";
    EXPECT_THROW(ImageRows(folder.Path / "text.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
