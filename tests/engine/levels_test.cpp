// The battle locations as they are built, walked and looked across with the game's own physics.
#include <fmt/format.h>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/app/window.h"
#include "engine/model/model.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/screen.h"
#include "engine/render/occlusion.h"
#include "engine/render/render_world.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/loop_test.h"

namespace engine {
namespace {

// Path points float at the height from which a bot measures, and it turns to the next one this far ahead.
constexpr Vec3 Waist{0, 1, 0};
constexpr float TurningDistance = 2;

class LocationTest : public LoopTest, public testing::WithParamInterface<const char*> {
public:
    LocationTest() { walker.GetNode().SetLayer(Layers::Character); }

    // Goes straight at the point from where the walker stands. It may brush past a corner, but not be held up.
    testing::AssertionResult WalkTo(const Node& point, float within) {
        constexpr float Stride = 0.15F;
        Node& body = walker.GetNode();
        const auto offset = [&] { return point.Position() - Waist - body.Position(); };
        for (float allowance = glm::length(offset()) * 1.2F; glm::length(offset()) >= within; allowance -= Stride) {
            if (allowance < 0) return testing::AssertionFailure() << "held up at " << Where(body);
            walker.Move((Normalized(offset() * Vec3(1, 0, 1)) - Axis::Up * 0.1F) * Stride);
        }
        return testing::AssertionSuccess();
    }

    void StandAt(Vec3 feet) { walker.GetNode().SetPosition(feet); }

    std::vector<Node*> Next(const Node& point) const {
        std::vector<Node*> next;
        for (const Json& number : ExtrasOf(point)["next"].Items()) next.push_back(points.at(number.AsInt()));
        return next;
    }

    std::vector<Node*> Spawns(std::string_view mode) const {
        return level.Require(mode).Require("SpawnPoints").Children();
    }

    static std::string Where(const Node& node) {
        return fmt::format("({:.1f}, {:.1f}, {:.1f})", node.Position().x, node.Position().y, node.Position().z);
    }

    Node& level = InstantiateModel(std::string("scenes/") + GetParam(), Stage::ActiveScene());
    const std::vector<Node*>& points = level.Require("BotPaths").Children();
    CharacterController& walker = level.AddChild("Walker").Add<CharacterController>(CharacterController::Settings{});
};

TEST_P(LocationTest, EveryPathPointLeadsToEveryOther) {
    for (Node* start : points) {
        std::set<Node*> reached;
        for (std::vector<Node*> pending = Next(*start); !pending.empty();) {
            Node* const point = pending.back();
            pending.pop_back();
            if (reached.insert(point).second) std::ranges::copy(Next(*point), std::back_inserter(pending));
        }
        ASSERT_EQ(reached.size(), points.size()) << "from " << Where(*start);
    }
}

TEST_P(LocationTest, EveryEdgeCanBeWalkedAlsoWhenItsCornerIsCut) {
    for (const Node* from : points) {
        for (const Node* to : Next(*from)) {
            StandAt(from->Position() - Waist);
            EXPECT_TRUE(WalkTo(*to, TurningDistance)) << Where(*from) << " to " << Where(*to);
            const Vec3 turningPlace = walker.GetNode().Position();
            EXPECT_TRUE(WalkTo(*to, 0.5F)) << "up to " << Where(*to);

            for (const Node* onward : Next(*to)) {
                StandAt(turningPlace);
                EXPECT_TRUE(WalkTo(*onward, TurningDistance))
                    << Where(*from) << " past " << Where(*to) << " to " << Where(*onward);
            }
        }
    }
}

TEST_P(LocationTest, EverySpawnFacesOpenGroundAndLeadsOntoThePaths) {
    for (const char* mode : {"SoloDM", "TeamDM", "CTP"}) {
        for (const Node* spawn : Spawns(mode)) {
            const Vec3 waist = spawn->Position() + Waist;
            EXPECT_FALSE(Physics::Raycast(waist, spawn->Forward(), 4, Layers::SolidWorld)) << Where(*spawn);

            const Node* nearest = std::ranges::min(
                points, {}, [&](const Node* point) { return glm::distance(point->Position(), waist); });
            StandAt(spawn->Position());
            EXPECT_TRUE(WalkTo(*nearest, TurningDistance)) << Where(*spawn) << " to " << Where(*nearest);
        }
    }
}

TEST_P(LocationTest, TheTeamsSpawnOutOfEachOthersSight) {
    constexpr Vec3 Eyes{0, 1.6F, 0};
    std::vector<const Node*> teams[2];
    for (const Node* spawn : Spawns("TeamDM")) teams[ExtrasOf(*spawn)["team"].AsInt() != 0].push_back(spawn);
    for (const auto& team : teams) EXPECT_GE(team.size(), 6U);

    for (const Node* first : teams[0]) {
        for (const Node* second : teams[1]) {
            EXPECT_TRUE(Physics::Linecast(first->Position() + Eyes, second->Position() + Eyes, MaskOf(Layers::Default)))
                << Where(*first) << " sees " << Where(*second);
        }
    }
}

// The boxes that the level names as hiding what lies behind them are drawn whole wherever a player can look from: from
// every path point, ahead and back, the picture is the same with them and without, for fewer triangles. The same but
// for the pinholes where the level's pieces meet: what showed through one may now be hidden, and the horizon shows.
TEST_P(LocationTest, ItsOccludersHideOnlyWhatDoesNotShow) {
    Window window(WindowOptions{.Width = 320, .Height = 180, .Offscreen = true});
    Node& eye = level.AddChild("Eye");
    eye.Add<Camera>();
    const std::vector<Occluder*> occluders = RenderWorld::Get().Occluders.Members();
    ASSERT_GT(occluders.size(), 50U);
    const auto look = [&](bool occluding) {
        for (Occluder* occluder : occluders) occluder->SetEnabled(occluding);
        Image picture = window.Screenshot();
        return std::pair(std::move(picture), Screen::Counts().Triangles);
    };

    // Of the 57,600 pixels of a view.
    constexpr long Pinholes = 4;
    long sentWith = 0;
    long sentWithout = 0;
    long changedInAll = 0;
    for (const Node* point : points) {
        const Vec3 ahead = Next(*point).at(0)->Position() - point->Position();
        for (const Vec3& facing : {ahead, -ahead}) {
            eye.SetPose(point->Position() + Axis::Up * 0.65F, LookRotation(facing * Vec3(1, 0, 1)));
            const auto [hidden, sent] = look(true);
            const auto [whole, all] = look(false);
            sentWith += sent;
            sentWithout += all;
            const auto changed = std::transform_reduce(hidden.Data(), hidden.Data() + hidden.Width() * hidden.Height(),
                                                       whole.Data(), 0L, std::plus(), std::not_equal_to());
            EXPECT_LE(changed, Pinholes) << "from " << Where(*point);
            changedInAll += changed;
        }
    }
    EXPECT_LT(sentWith, sentWithout * 9 / 10);
    RecordProperty("pixels_changed", static_cast<int>(changedInAll));
}

INSTANTIATE_TEST_SUITE_P(Battle, LocationTest, testing::Values("MP_DM_DeredEzizarav_F", "MP_DM_Harbor_F"));

}  // namespace
}  // namespace engine
