/*
 * Builds small worlds of floors, walls, walkers, bodies and jointed chains, and checks rays,
 * sensors, character movement and rigid bodies in them. The fixture's helpers add nodes under the
 * persistent scene; rays and walkers are then used directly, while sensors and bodies need the
 * loop to be stepped. Where the right answer is hard to work out by hand, it comes from a second
 * source: a plain search through all colliders, or a twin figure filed differently. Random scenes
 * are followed by a count of hits where a test could otherwise pass by striking nothing.
 */
#include "engine/physics/physics.h"

#include "engine/math/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_sensor.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/loop_test.h"

namespace engine {
namespace {

class PhysicsTest : public LoopTest {
public:
    // Layer and pose are set before the collider is added, so it enters the world where it
    // belongs. The reference holds until the node is destroyed.
    static Collider& Place(Shape shape, Vec3 position, Quat rotation = {}, int layer = Layers::Default,
                           ColliderKind kind = ColliderKind::Solid) {
        Node& node = Scene().AddChild("Thing");
        node.SetLayer(layer);
        node.SetPose(position, rotation);
        return node.Add<Collider>(shape, kind);
    }

    // Takes two opposite corners and turns them into size and centre: {-1, -1, 9} and {1, 1, 10}
    // give a box of 2 by 2 by 1 at z = 9.5. The floor's top lies at y = 0, which the height checks
    // rely on.
    static Collider& Block(Vec3 min, Vec3 max) { return Place(Shape::Box(max - min), (min + max) / 2.0F); }
    static void Floor() { Block({-100, -1, -100}, {100, 0, 100}); }

    // Rises from the floor at z = 2.
    static void Ramp(float degrees) { Place(Shape::Box({8, 1, 10}, {0, -0.5, 5}), {0, 0, 2}, Euler(-degrees, 0, 0)); }

    static CharacterController& Walker(Vec3 feet = Vec3(0)) {
        Node& node = Scene().AddChild("Walker");
        node.SetLayer(Layers::Character);
        node.SetPosition(feet);
        auto& walker = node.Add<CharacterController>(CharacterController::Settings{});
        // A short move down makes contact with the floor, so that IsGrounded already tells the
        // truth before the first real move.
        walker.Move({0, -0.02, 0});
        return walker;
    }

    // Returns in how many of the moves it was off the ground.
    static int Walk(CharacterController& walker, Vec3 step, int moves) {
        int airborne = 0;
        for (int i = 0; i < moves; ++i) {
            // Stands in for gravity, which Move does not add: a slight push down keeps a grounded
            // walker on the floor, and a larger one makes it fall by 0.1 a move.
            walker.Move(step - Axis::Up * (walker.IsGrounded() ? 0.02F : 0.1F));
            airborne += walker.IsGrounded() ? 0 : 1;
        }
        return airborne;
    }

    static Vec3 At(const Component& component) { return component.GetNode().Position(); }
    static Node& Scene() { return Stage::Persistent(); }
};

TEST_F(PhysicsTest, ARayHitsEachShapeAtItsSurface) {
    // Distances are in world units whatever the length of the direction: the first ray has length
    // 3 and still gives 10 - 2 = 8. The sphere is met 0.6 above its centre, where its surface lies
    // 0.8 in front: 10 + 2 - 0.8 = 11.2. The capsule's caps begin 1 from its middle, so at y =
    // -1.3 the ray meets a cap 0.3 off its centre, at x = 0.4, after 4.6.
    const struct {
        Shape Form;
        Quat Rotation;
        Vec3 Origin;
        Vec3 Direction;
        float Distance;
        Vec3 Normal;
    } cases[] = {
        {Shape::Box({2, 2, 4}), {}, {0, 0, -10}, {0, 0, 3}, 8, {0, 0, -1}},
        {Shape::Box({2, 2, 4}), Euler(0, 90, 0), {0, 0, -10}, {0, 0, 1}, 9, {0, 0, -1}},
        {Shape::Sphere(1, {0, 0, 2}), {}, {0, 0.6, -10}, {0, 0, 1}, 11.2, {0, 0.6, -0.8}},
        {Shape::Capsule(0.5, 3), {}, {5, 0.9, 0}, {-1, 0, 0}, 4.5, {1, 0, 0}},
        {Shape::Capsule(0.5, 3), {}, {5, -1.3, 0}, {-1, 0, 0}, 4.6, {0.8, -0.6, 0}},
        {Shape::Capsule(0.5, 3), {}, {0, 5, 0}, {0, -1, 0}, 3.5, {0, 1, 0}},
    };
    for (const auto& each : cases) {
        Collider& collider = Place(each.Form, Vec3(0), each.Rotation);
        const auto hit = Physics::Raycast(each.Origin, each.Direction, Physics::Unlimited, AllLayers);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->Distance, each.Distance, 1e-4);
        EXPECT_LT(glm::distance(hit->Normal, each.Normal), 1e-4);
        // A reach just short of the surface must find nothing, and neither must a ray that starts
        // inside the shape.
        EXPECT_FALSE(Physics::Raycast(each.Origin, each.Direction, each.Distance - 0.01F, AllLayers));
        EXPECT_FALSE(Physics::Raycast(each.Form.Center, each.Direction, 100, AllLayers)) << "from inside";
        // No frame passes before the next case puts its shape in the same place, so a destroyed
        // collider must be out of the rays' way at once.
        collider.GetNode().Destroy();
    }
}

// The loop is never stepped here, so each move, change of layer, deactivation and destruction has
// to show in the very next ray. The small zone hangs in front of the wall: whenever it is out of
// the way or off the mask, the ray goes on to the wall.
TEST_F(PhysicsTest, RaysSeeChangesAtOnceAndOnlyOnTheirLayers) {
    Collider& wall = Block({-1, -1, 9}, {1, 1, 10});
    Node& bone = Scene().AddChild("Bone");
    Collider& zone = Place(Shape::Sphere(0.5), {0, 0, 5}, {}, Layers::HitZone, ColliderKind::Trigger);
    zone.GetNode().SetParent(bone);
    const auto struck = [](LayerMask mask) {
        const auto hit = Physics::Linecast(Vec3(0), {0, 0, 20}, mask);
        return hit ? hit->Collider : nullptr;
    };

    EXPECT_EQ(struck(AllLayers), &zone);
    EXPECT_EQ(struck(MaskOf(Layers::Default)), &wall);
    // Moves only the parent. The zone is 0.5 in radius, so 3 to the side is enough for the ray to
    // miss it.
    bone.SetPosition({3, 0, 0});
    EXPECT_EQ(struck(AllLayers), &wall);
    bone.SetPosition(Vec3(0));
    EXPECT_EQ(struck(AllLayers), &zone);
    zone.GetNode().SetLayer(Layers::Drop);
    EXPECT_EQ(struck(MaskOf(Layers::HitZone)), nullptr);
    EXPECT_EQ(struck(MaskOf(Layers::Drop)), &zone);
    bone.SetActive(false);
    EXPECT_EQ(struck(AllLayers), &wall);
    wall.GetNode().Destroy();
    EXPECT_EQ(struck(AllLayers), nullptr);
}

// However the index walks its tree, a ray gets the nearest of all hits, and of hits at one distance the collider made
// first.
TEST_F(PhysicsTest, ARayGetsTheNearestHitAndOfEqualOnesTheFirstMade) {
    // A fixed seed gives the same crowd and the same rays in each run, so the ray number in a
    // failure can be found again.
    Random::Seed(11);
    std::vector<Collider*> crowd;
    for (int i = 0; i < 150; ++i) {
        const Vec3 size(Random::Range(0.2F, 3.0F), Random::Range(0.2F, 3.0F), Random::Range(0.2F, 3.0F));
        const Shape shapes[] = {Shape::Box(size), Shape::Sphere(size.x / 2), Shape::Capsule(size.x / 4, size.y)};
        const Vec3 place(Random::Range(-15.0F, 15.0F), Random::Range(-15.0F, 15.0F), Random::Range(-15.0F, 15.0F));
        crowd.push_back(
            &Place(shapes[i % 3], place, Euler(Random::Range(0.0F, 360.0F), Random::Range(0.0F, 360.0F), 0)));
    }
    // Stacked twins, the later ones made where the first lies: every ray that meets them meets all at once.
    for (int twin = 0; twin < 3; ++twin) crowd.push_back(&Place(Shape::Box(Vec3(2)), {0, 0, 20}));
    for (int twin = 0; twin < 3; ++twin) crowd.push_back(&Place(Shape::Sphere(1), {20, 0, 0}));

    int struck = 0;
    for (int ray = 0; ray < 600; ++ray) {
        const Vec3 from(Random::Range(-30.0F, 30.0F), Random::Range(-30.0F, 30.0F), Random::Range(-30.0F, 30.0F));
        // A third aim at the twins.
        const Vec3 aim = ray % 3 == 0   ? Vec3(Random::Range(-0.9F, 0.9F), Random::Range(-0.9F, 0.9F), 20)
                         : ray % 3 == 1 ? Vec3(20, Random::Range(-0.7F, 0.7F), Random::Range(-0.7F, 0.7F))
                                        : Vec3(Random::Range(-15.0F, 15.0F), 0, Random::Range(-15.0F, 15.0F));
        const Vec3 direction = aim - from;
        const float reach = Random::Range(5.0F, 80.0F);
        Collider* nearest = nullptr;
        float distance = reach;
        // The plain search to compare with: every collider is asked in the order of making, with
        // the same reach. It needs a unit direction, while Physics::Raycast is given the direction
        // as it is.
        for (Collider* collider : crowd) {
            const auto hit = collider->Placed().Raycast(from, Normalized(direction), reach);
            // A later collider wins only if it is strictly nearer, so the first made keeps a tie.
            // The second condition lets in a first hit that lies exactly at the reach, where
            // distance starts.
            if (hit && (hit->Distance < distance || (hit->Distance == distance && nearest == nullptr))) {
                std::tie(nearest, distance) = std::pair(collider, hit->Distance);
            }
        }
        const auto hit = Physics::Raycast(from, direction, reach, AllLayers);
        ASSERT_EQ(hit ? hit->Collider : nullptr, nearest) << "ray " << ray;
        if (!hit) continue;
        ++struck;
        // Compared exactly, not within a tolerance, because ties are decided by equality: a
        // distance off by rounding would choose another twin.
        EXPECT_EQ(hit->Distance, distance);
    }
    // Keeps the test from passing on rays that mostly miss.
    EXPECT_GT(struck, 200);
}

TEST_F(PhysicsTest, ASensorHearsEveryWayOfLeaving) {
    // Turned by 45 degrees, the box reaches about 1.41 along x, so a guest at 1.2 is inside
    // although the unturned box would end at 1. The sensor listens for characters only, so the
    // floor running through it does not count.
    Collider& volume = Place(Shape::Box(Vec3(2)), Vec3(0), Euler(0, 45, 0), Layers::Trigger, ColliderKind::Trigger);
    auto& sensor = volume.GetNode().Add<TriggerSensor>(MaskOf(Layers::Character));
    Floor();
    // Goes up on entering and down on leaving, so a second Entered for one guest, or an Exited
    // that is missing, shows as a wrong number.
    int inside = 0;
    DisposableGroup group;
    group += sensor.Entered.Subscribe([&] { ++inside; });
    group += sensor.Exited.Subscribe([&] { --inside; });

    // The first departure goes to a place within the upright bounds of the turned box but outside
    // the box itself, so a test of bounds alone would not notice it. The first two leave their
    // guest in the scene, where it must not be counted again when the next one arrives.
    const std::function<void(Collider&)> departures[] = {
        [](Collider& guest) { guest.GetNode().SetPosition({1.3, 0, 1.3}); },
        [](Collider& guest) { guest.SetEnabled(false); },
        [](Collider& guest) { guest.GetNode().Destroy(); },
    };
    for (const Shape& shape : {Shape::Capsule(0.3, 2), Shape::Box(Vec3(0.5))}) {
        for (const auto& leave : departures) {
            Collider& guest = Place(shape, {1.2, 0, 0}, {}, Layers::Character);
            Step(2);
            EXPECT_EQ(inside, 1);
            leave(guest);
            Step();
            EXPECT_EQ(inside, 0);
        }
    }
}

TEST_F(PhysicsTest, AWalkerSlidesAlongAWallOfManyPiecesAndStopsInACorner) {
    Floor();
    // Twelve blocks side by side form one flat face at x = 1. The seams between them must not
    // catch a walker that is pushed against them.
    for (float z = -2; z < 10; ++z) Block({1, 0, z}, {2, 3, z + 1});
    Block({-5, 0, 10}, {2, 3, 10.05});
    auto& walker = Walker();

    // Half of each step goes into the wall. The half along it must be kept whole: 60 times 0.1
    // makes the 6 checked next.
    EXPECT_EQ(Walk(walker, {0.1, 0, 0.1}, 60), 0);
    EXPECT_NEAR(At(walker).z, 6, 0.1);
    Walk(walker, {0.1, 0, 0.1}, 60);
    // One huge move into the corner must not pass through the end wall, which is only 0.05 thick.
    // The walker stops 0.35, its radius, from each face: 1 - 0.35 = 0.65 and 10 - 0.35 = 9.65.
    walker.Move({20, 0, 20});
    EXPECT_LT(glm::distance(At(walker), {0.65, 0, 9.65}), 0.01);
}

TEST_F(PhysicsTest, AWalkerClimbsStepsAndSlopesWithinItsLimits) {
    // Each obstacle starts at about z = 2, and the pairs close in on the limits: a step of 0.39 is
    // climbed and one of 0.5 is not, a slope of 45 degrees is and one of 60 is not. The beam
    // leaves only 1.5 above the kerb. Of the two crates the lower is a step that could be climbed,
    // but the upper one stands flush on it, so there is nowhere to go.
    const struct {
        const char* Name;
        std::function<void()> Build;
        bool Climbs;
    } cases[] = {
        {"kerb", [] { Block({-4, 0, 2}, {4, 0.39, 20}); }, true},
        {"crate", [] { Block({-4, 0, 2}, {4, 0.5, 20}); }, false},
        {"stairs",
         [] {
             for (float i = 0; i < 20; ++i) Block({-4, 0, 2 + i * 0.3F}, {4, (i + 1) * 0.2F, 20});
         },
         true},
        {"ramp", [] { Ramp(45); }, true},
        {"cliff", [] { Ramp(60); }, false},
        {"kerb under a beam", [] { Block({-4, 0, 2}, {4, 0.3, 20}), Block({-4, 1.8, 1}, {4, 3, 20}); }, false},
        {"two crates", [] { Block({-4, 0, 2}, {4, 0.3, 20}), Block({-4, 0.3, 2}, {4, 2, 20}); }, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        // Takes away the floor as well as the last obstacle and walker, so each case starts by
        // laying it again.
        Scene().DestroyChildren();
        Floor();
        each.Build();
        auto& walker = Walker();
        // Fifty moves of 0.12 cover 6, well past the start of the obstacle, so z > 5 tells
        // climbing from being stopped. A walker that is held up must not lose the ground either,
        // hence no airborne moves.
        EXPECT_EQ(Walk(walker, {0, 0, 0.12}, 50), 0);
        EXPECT_EQ(At(walker).z > 5, each.Climbs) << At(walker).z;
        EXPECT_EQ(At(walker).y > 0.15, each.Climbs) << At(walker).y;

        const Vec3 top = At(walker);
        // Twenty moves with no step of their own: the small push down alone must not make it slide
        // back down a slope.
        Walk(walker, Vec3(0), 20);
        EXPECT_LT(glm::distance(At(walker), top), 0.01) << "stands still";
        // On the way down it should follow slopes and stairs. Up to two airborne moves are
        // allowed, for dropping off an edge, and it must end on the floor.
        EXPECT_LE(Walk(walker, {0, 0, -0.12}, 50), 2);
        EXPECT_NEAR(At(walker).y, 0, 0.01);
    }
}

// Both walkers start in the same spot, and only the second is moved. Within three moves they must
// be two radii apart, 0.7 less a little tolerance.
TEST_F(PhysicsTest, WalkersBlockEachOtherAndComeApartWhenPlacedInOneSpot) {
    Floor();
    auto& first = Walker();
    auto& second = Walker();
    Walk(second, Vec3(0), 3);
    EXPECT_GT(glm::distance(At(first), At(second)), 0.69);

    // Starts above the first walker's head, a little off centre. It falls 0.1 a move, so 60 moves
    // are twice what it needs for a height of 3, and it must slide off the head and reach the
    // floor.
    auto& falling = Walker({0, 3, 0.01});
    Walk(falling, Vec3(0), 60);
    EXPECT_NEAR(At(falling).y, 0, 0.01) << "nobody stands on a head";
}

TEST_F(PhysicsTest, AWalkerInAHeapOfBlocksNeverEntersOneNorHangsInTheAir) {
    Floor();
    std::vector<Collider*> blocks;
    // Every third block is tilted as well as turned, and the blocks may overlap, which makes
    // wedges and narrow gaps that the tidy scenes do not have.
    for (int i = 0; i < 60; ++i) {
        const Vec3 size(Random::Range(0.1F, 3.0F), Random::Range(0.2F, 2.5F), Random::Range(0.1F, 3.0F));
        const Vec3 place(Random::Range(-10.0F, 10.0F), Random::Range(0.0F, 1.0F), Random::Range(-10.0F, 10.0F));
        blocks.push_back(
            &Place(Shape::Box(size), place, Euler(i % 3 == 0 ? Random::Range(0.0F, 90.0F) : 0, i * 37.0F, 0)));
    }
    auto& walker = Walker({0, 6, 0});
    for (int leg = 0; leg < 300; ++leg) {
        const Vec2 aim = Random::InsideUnitCircle() * 10.0F;
        const Vec3 step = Normalized(Vec3(aim.x - At(walker).x, 0, aim.y - At(walker).z)) * 0.15F;
        // Every second leg begins with six rising moves, 0.9 up in all, so the walker also comes
        // down on blocks from above and meets undersides.
        for (int i = 0; i < (leg % 2) * 6; ++i) walker.Move(step + Axis::Up * 0.15F);
        Walk(walker, step, 25);
        for (const Collider* block : blocks) {
            const auto contact = block->Placed().ContactWith(walker.Placed());
            // Touching is fine and a depth below 0.02 is tolerated; no contact counts as 0. It is
            // checked after each leg, before the walker is given time to settle.
            ASSERT_LT(contact ? contact->Depth : 0, 0.02) << "leg " << leg;
        }
        // Without a step of its own the walker falls up to 6 in these moves, enough to come down
        // from the heap. If it is still in the air, it is stuck between blocks.
        Walk(walker, Vec3(0), 60);
        ASSERT_TRUE(walker.IsGrounded()) << "leg " << leg;
        ASSERT_GT(At(walker).y, -0.02);
    }
}

// A ball with some bounce is thrown at a wall 0.05 thick. It must stay on the near side and end
// lying on the floor, where its centre is one radius, 0.06, up.
TEST_F(PhysicsTest, AThrownBodyBouncesOffAThinWallAndComesToRest) {
    Floor();
    Block({-9, 0, 5}, {9, 9, 5.05});
    Collider& ball = Place(Shape::Sphere(0.06), {0, 1.5, 0}, {}, Layers::Grenade);
    auto& body = ball.GetNode().Add<RigidBody>(ball, 1.0F);
    body.Bounciness = 0.3;
    body.AddImpulse({0, 3, 15});
    StepFor(10s);
    EXPECT_LT(At(ball).z, 5);
    EXPECT_NEAR(At(ball).y, 0.06, 0.02);

    // So fast that it would be past the wall between two steps, from wherever it is thrown.
    for (const Vec3& from : {Vec3(0, 1.5, 0), Vec3(-7, 6, -20)}) {
        Collider& shot = Place(Shape::Sphere(0.06), from, {}, Layers::Grenade);
        // Aimed through the wall's far face, from near by and from far off, so the step in which
        // it would cross falls at different points of its flight.
        shot.GetNode().Add<RigidBody>(shot, 1.0F).AddImpulse(Normalized(Vec3(0, 2, 5.05F) - from) * 90.0F);
        StepFor(1s);
        EXPECT_LT(At(shot).z, 5) << "from " << from.x << " " << from.y << " " << from.z;
    }

    // A kinematic body goes where its node is put: neither gravity nor the impulse may move it, so
    // the position is compared exactly.
    body.SetKinematic(true);
    ball.GetNode().SetPosition({0, 4, 0});
    body.AddImpulse({0, 3, 15});
    Step(5);
    EXPECT_EQ(At(ball), Vec3(0, 4, 0));
}

TEST_F(PhysicsTest, AJointedChainFallsInOnePiece) {
    Floor();
    std::vector<RigidBody*> links;
    for (int i = 0; i < 4; ++i) {
        // Each bone is a child of the one before, so the nodes and the joints form the same chain.
        // A body that moves its node must therefore not drag the child bodies along a second time.
        Node& bone = (links.empty() ? Scene() : links.back()->GetNode()).AddChild("Bone");
        bone.SetLayer(Layers::Ragdoll);
        bone.SetLocalPosition({0, 0.4, 0});
        auto& collider = bone.AddChild("Part").Add<Collider>(Shape::Capsule(0.1, 0.4, {0, 0.2, 0}));
        auto& body = bone.Add<RigidBody>(collider, 5.0F);
        // The first link has no joint and is free to fall, so the chain hangs on nothing but
        // itself.
        if (!links.empty()) bone.Add<Joint>(*links.back(), 40.0F, 10.0F);
        links.push_back(&body);
    }
    links[2]->AddImpulse({30, 0, 10});
    StepFor(4s);
    for (const RigidBody* link : links) {
        // Lying flat, a link is one capsule radius, 0.1, above the floor. The distance to its
        // parent must still be the 0.4 it was built with, or the joint has come apart; the first
        // link has no joint to measure.
        EXPECT_NEAR(At(*link).y, 0.1, 0.1);
        if (link != links.front()) EXPECT_NEAR(glm::length(link->GetNode().LocalPosition()), 0.4, 0.03);
    }
    EXPECT_GT(At(*links.back()).x, 1);
}

TEST_F(PhysicsTest, JointedBodiesThatComeToRestFallAsleep) {
    Floor();
    // An obstacle in the direction of the push, so that the chain comes to rest against something
    // and not just flat on the floor.
    Block({1, 0, -1}, {1.5, 2, 1});
    std::vector<RigidBody*> links;
    for (int i = 0; i < 6; ++i) {
        Node& bone = (links.empty() ? Scene() : links.back()->GetNode()).AddChild("Bone");
        bone.SetLayer(Layers::Ragdoll);
        bone.SetLocalPosition({0, links.empty() ? 1.0F : 0.3F, 0});
        auto& collider = bone.AddChild("Part").Add<Collider>(Shape::Capsule(0.08, 0.3, {0, 0.15, 0}));
        auto& body = bone.Add<RigidBody>(collider, 2.0F);
        if (!links.empty()) bone.Add<Joint>(*links.back(), 45.0F, 20.0F);
        links.push_back(&body);
    }
    links[3]->AddImpulse({25, 0, 4});
    auto& world = Loop::Service<PhysicsWorld>();
    Step(2);
    EXPECT_EQ(world.AwakeBodies(), 6);
    std::vector<Vec3> resting;
    int frames = 0;
    // A body lies only some seconds before its player comes back: one that is still must sleep soon after it stops.
    for (; frames < 45 * 2 && world.AwakeBodies() > 0; ++frames) Step();
    EXPECT_EQ(world.AwakeBodies(), 0) << "after " << frames << " frames";
    for (const RigidBody* link : links) resting.push_back(At(*link));
    StepFor(1s);
    // Compared exactly: a body that sleeps must not creep at all, not even by a rounding error.
    for (std::size_t i = 0; i < links.size(); ++i) EXPECT_EQ(At(*links[i]), resting[i]);
}

// A body that would stir for ever, rolling on without friction or drag, comes to rest soon after its push, and a new
// push wakes it; one still falling fast is not stopped in the air. (It slides faster than Bullet would let sleep.)
TEST_F(PhysicsTest, WhatStirsLongAfterItsPushIsPutToRestButAFallGoesOn) {
    Floor();
    // A ball without friction or drag has nothing to slow it down, so only being put to sleep can
    // stop it. It is placed by its centre, so y = 0.2 lies just on the floor.
    const auto ball = [](Vec3 position) -> RigidBody& {
        Node& node = Scene().AddChild("Ball");
        node.SetLayer(Layers::Ragdoll);
        node.SetPosition(position);
        auto& body = node.Add<RigidBody>(node.Add<Collider>(Shape::Sphere(0.2F)), 1.0F);
        body.Friction = 0;
        body.Drag = 0;
        return body;
    };
    RigidBody& rolling = ball({0, 0.2F, 0});
    RigidBody& falling = ball({20, 60, 0});
    rolling.AddImpulse({0.9F, 0, 0});
    auto& world = Loop::Service<PhysicsWorld>();
    StepFor(500ms);
    EXPECT_EQ(world.AwakeBodies(), 2);
    StepFor(1s);
    // After 1.5 s the rolling ball must be asleep and the other still falling. Ordinary gravity
    // takes it about 11 down in that time, from 60 to near 49, so it has to be below 52.
    EXPECT_EQ(world.AwakeBodies(), 1) << "the fall goes on";
    EXPECT_LT(At(falling).y, 52);
    const Vec3 rested = At(rolling);
    // At 0.9 a second it must have rolled for most of a second, so it may not be stopped too early
    // either.
    EXPECT_GT(rested.x, 0.8F);
    StepFor(1s);
    EXPECT_EQ(At(rolling), rested);

    rolling.AddImpulse({0.9F, 0, 0});
    StepFor(1s);
    // The second push has to wake the ball: a body that stayed asleep would ignore it and not
    // move.
    EXPECT_GT(At(rolling).x, rested.x + 0.3F);
}

// Two copies of one jointed figure, the same in every pose: the first's zones are filed as a group, the second's alone.
// A group that a ray cannot reach is passed by without reading its bones, however they have moved since.
TEST_F(PhysicsTest, ZonesFiledAsAGroupAreStruckAsIfFiledAlone) {
    Random::Seed(7);
    struct Copy {
        Node* Root;
        std::vector<Node*> Bones;
        std::vector<Collider*> Zones;
    };
    // Large beside the room that the index leaves around a moving leaf.
    const Shape shapes[] = {Shape::Box({1.2, 0.9, 0.75}, {0, 0.3, 0}), Shape::Sphere(0.45, {0, 0.36, 0.06}),
                            Shape::Capsule(0.2, 1.05, {0, 0, 0.45})};
    // The bones form a tree, each the child of bone (i - 1) / 2: 1 and 2 hang on 0, 5 and 6 on 2,
    // and 7 on 3. The copies stand in the same place but on layers of their own, so a mask chooses
    // which of them a query sees.
    const auto build = [&shapes](int layer, bool grouped) {
        Copy copy{&Scene().AddChild("Figure"), {}, {}};
        for (int i = 0; i < 8; ++i) {
            Node& parent = i == 0 ? *copy.Root : *copy.Bones[(i - 1) / 2];
            Node& bone = parent.AddChild("Bone");
            bone.SetLocalPosition({0.3F * (i % 3), 0.9, 0});
            Node& zone = bone.AddChild("Zone");
            zone.SetLayer(layer);
            Collider& collider = zone.Add<Collider>(shapes[i % 3], ColliderKind::Trigger);
            if (grouped) collider.SetGroup(copy.Root);
            copy.Bones.push_back(&bone);
            copy.Zones.push_back(&collider);
        }
        return copy;
    };
    const Copy grouped = build(Layers::HitZone, true);
    const Copy alone = build(Layers::Drop, false);
    // Every way of moving a zone: the root walks and turns, bones turn and stretch, one zone leaves the figure.
    const auto pose = [&](int round) {
        // Random values are drawn before the loop over the copies, never inside it, so both are
        // moved alike. A draw inside would let them drift apart, and each comparison after that
        // would mean nothing.
        const Vec3 place(Random::Range(-3.0F, 3.0F), 0, Random::Range(-3.0F, 3.0F));
        const Quat turn = Euler(0, Random::Range(0.0F, 360.0F), 0);
        const Vec3 scale(round % 4 == 3 ? Random::Range(0.5F, 2.0F) : 1.0F);
        const Quat bend = Euler(Random::Range(-90.0F, 90.0F), Random::Range(-90.0F, 90.0F), 0);
        const Vec3 stretch{0, Random::Range(0.6F, 2.7F), 0};
        const int bone = Random::Range(0, 8);
        for (const Copy* copy : {&grouped, &alone}) {
            copy->Root->SetPose(place, turn);
            copy->Root->SetLocalScale(scale);
            copy->Bones[bone]->SetLocalPose(stretch, bend);
            // These three happen once each and last to the end. A zone hung elsewhere keeps its
            // group, so the group has to follow a member that is no longer below its root; zones
            // switched off must drop out of it.
            if (round == 20) copy->Zones[5]->GetNode().SetParent(Scene(), Node::Keep::WorldPose);
            if (round == 30) copy->Bones[7]->SetActive(false);
            if (round == 40) copy->Zones[2]->GetNode().SetActive(false);
        }
        // Only the grouped copy changes here: for ten rounds one of its zones is filed alone and
        // then goes back, and what rays strike must not change either time.
        if (round == 50) grouped.Zones[1]->SetGroup(nullptr);
        if (round == 60) grouped.Zones[1]->SetGroup(grouped.Root);
    };
    // Between rays, where a ray that passed far from the figure left its bones unread: a bone stretches, grows or
    // is carried to another.
    const auto reshape = [&](int round, int ray) {
        // Starts at 1 because the chosen bone may be hung on bone 0 below, and bone 0 cannot be
        // its own parent. The upper bound is left out, so 7 is the last.
        const int bone = Random::Range(1, 8);
        const Vec3 stretch{Random::Range(-0.6F, 0.6F), Random::Range(0.6F, 2.7F), 0};
        const Vec3 growth(ray % 3 == 0 ? Random::Range(0.5F, 2.0F) : 1.0F);
        for (const Copy* copy : {&grouped, &alone}) {
            copy->Bones[bone]->SetLocalPosition(stretch);
            copy->Bones[bone]->SetLocalScale(growth);
            // In rounds 5, 15, 25 and so on. Ray 29 is one of those before which reshape is
            // called; another number might never get here.
            if (round % 10 == 5 && ray == 29) copy->Bones[bone]->SetParent(*copy->Bones[0]);
        }
    };
    int struck = 0;
    for (int round = 0; round < 80; ++round) {
        pose(round);
        for (int ray = 0; ray < 40; ++ray) {
            // Before every fifth ray, and without a frame in between, so the index must notice the
            // change when the next ray comes.
            if (ray % 5 == 4) reshape(round, ray);
            const Vec3 from(Random::Range(-12.0F, 12.0F), Random::Range(0.0F, 6.0F), Random::Range(-12.0F, 12.0F));
            // At the edge of a zone's bounds, and the space just beyond; or every other ray anywhere, mostly far
            // from the figure.
            const WorldBox bounds = Random::Pick(alone.Zones)->Placed().GetBounds();
            // Even rays go through a point in the box of one zone, or up to a tenth of its size
            // beyond, where a slightly wrong bound would show. Odd rays go anywhere.
            const Vec3 aim =
                ray % 2 == 1
                    ? Vec3(Random::Range(-12.0F, 12.0F), Random::Range(0.0F, 6.0F), Random::Range(-12.0F, 12.0F))
                    : glm::mix(
                          bounds.Min, bounds.Max,
                          Vec3(Random::Range(-0.1F, 1.1F), Random::Range(-0.1F, 1.1F), Random::Range(-0.1F, 1.1F)));
            // The line ends as far beyond the aim as it starts before it, so it passes through the
            // zone instead of stopping inside.
            const auto hit = Physics::Linecast(from, aim + (aim - from), MaskOf(Layers::HitZone));
            const auto twin = Physics::Linecast(from, aim + (aim - from), MaskOf(Layers::Drop));
            ASSERT_EQ(hit.has_value(), twin.has_value()) << "round " << round << ", ray " << ray;
            if (!hit) continue;
            ++struck;
            const auto zone = std::ranges::find(grouped.Zones, hit->Collider) - grouped.Zones.begin();
            // The zones of both copies are in the same order, so the place of one names its twin.
            // A hit on something outside the list gives a place past the end, where at throws
            // instead of reading beyond it.
            EXPECT_EQ(alone.Zones.at(zone), twin->Collider) << "round " << round << ", ray " << ray;
            EXPECT_NEAR(hit->Distance, twin->Distance, 1e-4) << "round " << round << ", ray " << ray;
        }
        // A query by place gets the grouped zones whose own bounds touch it, and no others.
        const WorldBox near{grouped.Root->Position() - 1.5F, grouped.Root->Position() + Vec3(1.5, 4.5, 1.5)};
        std::vector<Collider*> found;
        Loop::Service<PhysicsWorld>().Index.FindNear(near, MaskOf(Layers::HitZone), found);
        // Zone 1 is without a group in rounds 50 to 59, and only grouped zones are compared here.
        std::erase_if(found, [](const Collider* zone) { return !zone->Group(); });
        std::vector<Collider*> touching;
        for (Collider* zone : grouped.Zones) {
            if (zone->IsInWorld() && zone->Group() && zone->Placed().GetBounds().Overlaps(near)) {
                touching.push_back(zone);
            }
        }
        // The order counts too: the zones must be found in the order in which they were made, even
        // after one has left the group and come back.
        EXPECT_EQ(found, touching) << "round " << round;

        // Asked in one go, as the parts of a body ask, each box gets what it gets alone.
        const LayerMask masks[] = {MaskOf(Layers::HitZone), MaskOf(Layers::Drop),
                                   MaskOf(Layers::HitZone) | MaskOf(Layers::Drop), MaskOf(Layers::HitZone)};
        // One list for each mask. The queries keep pointers to them, so the array has a fixed size
        // and nothing in it moves while they are in use.
        std::array<std::vector<Collider*>, std::size(masks)> together;
        std::vector<ColliderIndex::NearQuery> queries;
        for (std::size_t i = 0; i < std::size(masks); ++i) {
            const Vec3 corner = grouped.Root->Position() + Vec3(Random::Range(-3.0F, 2.0F), Random::Range(-1.0F, 3.0F),
                                                                Random::Range(-3.0F, 2.0F));
            queries.push_back({{corner, corner + Random::Range(0.2F, 1.5F)}, masks[i], &together[i]});
        }
        Loop::Service<PhysicsWorld>().Index.FindNear(queries);
        for (const ColliderIndex::NearQuery& query : queries) {
            // The same vector is used again and again, so FindNear has to replace what is in it,
            // not add to it.
            Loop::Service<PhysicsWorld>().Index.FindNear(query.Bounds, query.Mask, found);
            EXPECT_EQ(*query.Found, found) << "round " << round;
        }
    }
    // Keeps the comparison from passing because both copies were missed alike.
    EXPECT_GT(struck, 200);
}

// A ray that passes far from a figure leaves its bones unread; when they then carry a zone far off, a ray there
// still strikes it. Its twin, filed alone, shows where it went.
TEST_F(PhysicsTest, AZoneCarriedOffWhileNoRayCameNearIsStruckWhereItWent) {
    struct Figure {
        Node* Root;
        Node* Bone;
        Node* Far;
        Collider* Zone;
    };
    // The zone sits at 1 + 0.8 = 1.8 above the root with a radius of 0.3, which is the height that
    // the rays below are sent at. Far is an empty node 20 away, there to take over the bone in one
    // of the cases.
    const auto build = [](int layer, bool grouped) {
        Node& root = Scene().AddChild("Figure");
        Node& bone = root.AddChild("Bone");
        bone.SetLocalPosition({0, 1, 0});
        Node& far = root.AddChild("Far");
        far.SetLocalPosition({0, 1, 20});
        Node& zone = bone.AddChild("Zone");
        zone.SetLocalPosition({0, 0.8F, 0});
        zone.SetLayer(layer);
        auto& collider = zone.Add<Collider>(Shape::Sphere(0.3F), ColliderKind::Trigger);
        if (grouped) collider.SetGroup(&root);
        return Figure{&root, &bone, &far, &collider};
    };
    // Each of these takes the zone far from where it was last read, in a different way. The scale
    // does it through the zone's offset: 0.8 times 25 lifts it by 20 and makes it 25 times as
    // large.
    const std::pair<const char*, std::function<void(const Figure&)>> carries[] = {
        {"a bone's offset", [](const Figure& figure) { figure.Bone->SetLocalPosition({0, 1, 20}); }},
        {"a bone's scale", [](const Figure& figure) { figure.Bone->SetLocalScale(Vec3(25)); }},
        {"another parent", [](const Figure& figure) { figure.Bone->SetParent(*figure.Far); }},
        {"the root's pose", [](const Figure& figure) { figure.Root->SetPose({0, 0, 20}, Euler(0, 90, 0)); }},
    };
    for (const auto& [carry, move] : carries) {
        SCOPED_TRACE(carry);
        const Figure grouped = build(Layers::HitZone, true);
        const Figure alone = build(Layers::Drop, false);
        const LayerMask zones = MaskOf(Layers::HitZone);
        // The order of the next steps matters. This ray makes the index read the figure where it
        // stands; the small move of the root then puts what was read out of date, and the ray at z
        // = -10 passes too far off for the bones to be read again. Only then is the zone carried
        // away.
        ASSERT_TRUE(Physics::Linecast({-5, 1.8F, 0}, {5, 1.8F, 0}, zones));
        grouped.Root->SetPosition({0, 0, 0.01F});
        alone.Root->SetPosition({0, 0, 0.01F});
        EXPECT_FALSE(Physics::Linecast({-5, 1.8F, -10}, {5, 1.8F, -10}, zones));
        move(grouped);
        move(alone);
        // The twin filed alone tells where the zone has gone, so no case needs its new place
        // worked out by hand.
        const WorldBox bounds = alone.Zone->Placed().GetBounds();
        const Vec3 there = (bounds.Min + bounds.Max) / 2.0F;
        // Runs 30 to either side of the centre, so it starts outside the zone even when that has
        // grown to a radius of 7.5. A ray from inside would strike nothing.
        const auto hit = Physics::Linecast(there - Vec3(30, 0, 0), there + Vec3(30, 0, 0), zones);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Collider, grouped.Zone);
        grouped.Root->Destroy();
        alone.Root->Destroy();
        StepFor(100ms);
    }
}

}  // namespace
}  // namespace engine
