/*
 * Checks loading by resource id and what is built on it: the lifetime of assets, the messages of
 * failed requests, pictures set asynchronously, impact pools and weapon skins. These tests share
 * the fixture's Studio, which is made anew for each of them and brings the content and the
 * systems. Where nodes are destroyed or pools rebuilt, a frame is stepped before the result is
 * read. The nickname test at the end needs none of this and runs with a locator that refuses every
 * request.
 */
#include <gmock/gmock.h>

#include "client/battle_actors/weapons/effect_pools.h"
#include "client/core/resources/nickname_generator.h"
#include "common/content/resource_content.h"
#include "common/content/weapon_content.h"
#include "engine/model/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/stage.h"
#include "engine/ui/view.h"
#include "engine/ui/widgets/image.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/studio.h"

namespace Tavrin::Ostra::Client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ResourceSystemTest : public LoopTest {
protected:
    // Builds a view that holds a single image; the id in the markup and the one given to Find must
    // stay equal.
    static ui::Image& AddImage() {
        return ui::Template::Parse(R"(<panel><image id="picture"/></panel>)", "test")
            .Create()
            .Find<ui::Image>("picture");
    }

    // Counts only the active children of the named node, so idle pooled nodes do not add to the
    // number.
    static int Shown(const char* holder) {
        return static_cast<int>(std::ranges::count_if(Stage::Root().Require(holder).Children(), &Node::IsActive));
    }

    Studio studio;
    // Refers into studio, so it must stay declared after it.
    ResourceSystem& resources = studio.Resources;
};

TEST_F(ResourceSystemTest, EveryResourceOfTheContentLoads) {
    for (const ResourceContentDataDocument& resource : GetContent<ResourceContentDataCollection>().GetValues()) {
        // The folder in the path decides which type is asked for, and whatever lies outside the
        // three named folders is taken for a picture. A folder with another kind of resource needs
        // a branch of its own.
        const std::string& path = resource.customParameter;
        if (path.starts_with("models/") || path.starts_with("effects/")) {
            EXPECT_NO_THROW(resources.Instantiate(resource._id, Stage::ActiveScene())) << path;
        } else if (path.starts_with("materials/")) {
            EXPECT_TRUE(resources.LoadResource<Material>(resource._id)) << path;
        } else {
            EXPECT_TRUE(resources.LoadResource<Picture>(resource._id)) << path;
        }
    }
}

TEST_F(ResourceSystemTest, KeepsAnAssetUntilAllAreUnloadedAndItsLastUserIsGone) {
    // Held weakly, here and for the mesh, so that the test itself does not keep the asset alive.
    const std::weak_ptr<const ObjectTemplate> loaded = resources.LoadResource<ObjectTemplate>("wren_fp_model");
    // The second request must give the very same object, and at once: no frame is stepped before
    // Result.
    EXPECT_EQ(resources.LoadResourceAsync<ObjectTemplate>("wren_fp_model").Result(), loaded.lock());
    Node& copy = resources.Instantiate("wren_fp_model", Stage::ActiveScene());
    const std::weak_ptr<const Mesh> mesh = copy.Require<MeshRenderer>().Mesh;

    // Unloading lets go of the template, but the copy's renderer still uses the mesh. That goes
    // only when the copy has been destroyed and a frame has passed.
    resources.UnloadAllResources();
    EXPECT_TRUE(loaded.expired());
    EXPECT_FALSE(mesh.expired());
    copy.Destroy();
    Step();
    EXPECT_TRUE(mesh.expired());
}

TEST_F(ResourceSystemTest, SaysWhatIsWrongWithARequest) {
    EXPECT_THAT([&] { resources.LoadResource<Material>("lost"); },
                ThrowsMessage<std::runtime_error>("Can't find resource with id = lost in content."));
    // The id exists here; it is the type that has no handler.
    EXPECT_THAT([&] { resources.LoadResource<Model>("wren_fp_model"); },
                ThrowsMessage<std::runtime_error>("Can't find resource handler for type Model."));

    // Asking for the wrong type ends in two ways. The side picture is already loaded as a Picture,
    // so asking for it as a Material throws; the card picture is not loaded yet in this test, and
    // gives a null pointer.
    resources.LoadResource<Picture>("wren_side_picture");
    EXPECT_THROW(resources.LoadResource<Material>("wren_side_picture"), std::runtime_error);
    EXPECT_EQ(resources.LoadResource<Material>("wren_card_picture"), nullptr);
}

TEST_F(ResourceSystemTest, TheLastPictureAskedForHoldsAndAFailureLeavesIt) {
    ui::Image& image = AddImage();
    // Loaded beforehand, so the second request below can be met at once. The answer to the first
    // may come later and must not replace it, which the three frames give it time to try.
    resources.LoadResource<Picture>("wren_card_picture");
    resources.SetPictureAsync(image, "wren_side_picture");
    resources.SetPictureAsync(image, "wren_card_picture");
    // Already for the frame that shows the window which asked for it.
    EXPECT_EQ(image.Sprite(), "pictures/weapons/wren_card");
    Step(3);
    EXPECT_EQ(image.Sprite(), "pictures/weapons/wren_card");

    resources.SetPictureAsync(image, "lost");
    EXPECT_EQ(image.Sprite(), "pictures/weapons/wren_card");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Error during resource loading: Can't find resource with id = lost")));

    // The image goes away right after the request; the frames that follow let a late answer arrive
    // and find it gone.
    resources.SetPictureAsync(image, "fang_card_picture");
    image.GetNode().Destroy();
    Step(3);
}

TEST_F(ResourceSystemTest, AfterAnotherLoadAnImpactIsStillPlacedOnceAndTheOldPoolsAreGone) {
    studio.Pools.RentBulletImpact.Emit({ImpactType::Other});
    studio.Pools.InitWhenContentReady();
    Step();
    // Counted after a frame, so that nodes due for removal are gone. Making the pools again must
    // end at the same number, or the old ones would pile up with every load.
    const std::size_t nodes = Node::LiveNodes();
    studio.Pools.InitWhenContentReady();
    Step();
    EXPECT_EQ(Node::LiveNodes(), nodes);

    // Character goes to the bloody pool, while Other and None share the plain one, hence 1 and 2.
    // Had the earlier set-up still been listening, an impact would be placed twice.
    for (const ImpactType type : {ImpactType::Character, ImpactType::Other, ImpactType::None}) {
        studio.Pools.RentBulletImpact.Emit({type});
    }
    EXPECT_EQ(Shown("BulletBloodyImpactPool"), 1);
    EXPECT_EQ(Shown("BulletImpactPool"), 2);
    // After 2.1 s the plain impacts are no longer shown.
    StepFor(2100ms);
    EXPECT_EQ(Shown("BulletImpactPool"), 0);
}

TEST_F(ResourceSystemTest, ASkinRepaintsOneWeaponNoSkinLeavesItAloneAndTheStandardOneGivesItsOwnLookBack) {
    const auto& skins = GetContent<WeaponSkinContentDataCollection>();
    const auto& skin = skins.GetValue("skin_wren_dune");
    const std::string& model = GetContent<WeaponContentDataCollection>().GetValue(skin.weaponLink).weaponFPResourceId;
    Node& painted = resources.Instantiate(model, Stage::ActiveScene());
    Node& plain = resources.Instantiate(model, Stage::ActiveScene());
    // The empty id must leave the dune paint on, so the materials still differ. Only the first
    // skin in the weapon's list, the standard one, makes them equal again.
    studio.WeaponSkins.UpdateWeaponSkin(painted, skin._id);
    studio.WeaponSkins.UpdateWeaponSkin(painted, "");
    EXPECT_NE(painted.Require<MeshRenderer>().Material, plain.Require<MeshRenderer>().Material);
    studio.WeaponSkins.UpdateWeaponSkin(painted, skins.GetSkinsForWeapon(skin.weaponLink).front()->_id);
    EXPECT_EQ(painted.Require<MeshRenderer>().Material, plain.Require<MeshRenderer>().Material);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client

namespace Tavrin::Ostra::Client {
namespace {

// Throws the name of whatever system is asked for, so a test that uses it fails as soon as the
// code under test needs one.
class NoSystems final : public IGameSystemLocator {
    IGameSystem& GetSystem(std::string_view name) override { throw std::logic_error(std::string(name)); }
};

TEST_F(LoopTest, ANicknameThatIsTakenIsNotDrawnAgainWhileAnotherIsFree) {
    NoSystems locator;
    NicknameGenerator generator;
    generator.Init(locator);
    // Enough draws to meet every name of the list.
    std::set<std::string> taken;
    for (int draw = 0; draw < 5000; ++draw) taken.insert(generator.GenerateNick());
    // Drops an empty result, if there was one, so that the spare is a real name.
    taken.erase("");
    const std::string spare = *taken.begin();
    taken.erase(taken.begin());

    // All the names met but one are taken, so each of the 20 draws has to give the spare. A
    // generator that ignored the set would have to hit it 20 times by chance.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(generator.GenerateNick(taken), spare);
    // With every name taken, a repeated name is still better than an empty one.
    taken.insert(spare);
    EXPECT_FALSE(generator.GenerateNick(taken).empty());
    generator.Deinit();
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
