#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>
#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr float Gravity = 9.81F;
constexpr float FixedStep = 1.0F / 60;
constexpr int MaxStepsPerFrame = 4;
constexpr float WorldReach = 1000;
constexpr int MaxObjects = 2048;
// How long a body must lie still before it sleeps. Bullet's two seconds kept a fallen body awake for most of the four
// that it lies before its player comes back.
constexpr float SleepAfter = 0.5F;
// Bodies still stirring this long after they were made or last pushed, and slower than this (in metres a second), are
// put to rest where they are: a fall is over by then, and what is left is limbs twitching against their joints' limits,
// which would keep a fallen figure awake for as long as it lies. What is still falling fast is left to fall.
constexpr float LongestTumble = 1.0F;
constexpr float RestingSpeed = 1;
// Bodies carry this bit in place of their layer's, and scenery answers to it alone.
constexpr LayerMask BodyGroup = LayerMask{1} << 31;

std::unique_ptr<btCollisionShape> MakeShape(const PlacedShape& shape) {
    if (shape.IsBox()) return std::make_unique<btBoxShape>(ToBullet(shape.HalfCore));
    if (shape.HalfCore.y == 0) return std::make_unique<btSphereShape>(shape.Radius);
    return std::make_unique<btCapsuleShape>(shape.Radius, 2 * shape.HalfCore.y);
}

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

}  // namespace

// Bullet's sweep and prune answers a sweep by trying the swept shape against every object in the world, also those
// far off. An object whose box the swept box does not come near cannot be struck, so it is not tried: the same
// objects are met in the same order, and the same hits are found.
class SweepAndPrune final : public btAxisSweep3 {
public:
    using btAxisSweep3::btAxisSweep3;

    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override {
        constexpr btScalar Gap = 0.1F;
        const btVector3 gap(Gap, Gap, Gap);
        btVector3 low = from;
        btVector3 high = from;
        low.setMin(to);
        high.setMax(to);
        Near near(*this, callback, low + aabbMin - gap, high + aabbMax + gap);
        btAxisSweep3::rayTest(from, to, near, aabbMin, aabbMax);
    }

private:
    class Near final : public btBroadphaseRayCallback {
    public:
        Near(const SweepAndPrune& broadphase, btBroadphaseRayCallback& callback, btVector3 low, btVector3 high)
            : broadphase(broadphase), callback(callback), low(low), high(high) {}

        // The box kept in the sweep's own edges, which is never smaller than the object: a proxy's own fields are
        // left unset for an object that has never moved.
        bool process(const btBroadphaseProxy* proxy) override {
            btVector3 min;
            btVector3 max;
            broadphase.unQuantize(const_cast<btBroadphaseProxy*>(proxy), min, max);
            return !TestAabbAgainstAabb2(min, max, low, high) || callback.process(proxy);
        }

    private:
        const SweepAndPrune& broadphase;
        btBroadphaseRayCallback& callback;
        btVector3 low;
        btVector3 high;
    };
};

struct Simulation::Bullet {
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 512;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return pools;
    }

    btDefaultCollisionConfiguration Configuration{SmallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    // Unlike Bullet's tree, this one never compares addresses, so every run meets the pairs in the same order.
    SweepAndPrune Broadphase{ToBullet(Vec3(-WorldReach)), ToBullet(Vec3(WorldReach)), MaxObjects, nullptr, true};
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

struct Simulation::Scenery {
    Scenery(btDynamicsWorld& world, Collider& collider)
        : World(world), Source(collider), Shape(MakeShape(collider.Placed())) {
        Object.setCollisionShape(Shape.get());
        Object.setWorldTransform(TransformOf(collider.Placed()));
        Object.setFriction(1);
        Object.setRestitution(1);
        Object.setActivationState(ISLAND_SLEEPING);
        World.addCollisionObject(&Object, 1 << collider.GetNode().Layer(), static_cast<int>(BodyGroup));
    }
    ~Scenery() { World.removeCollisionObject(&Object); }

    btDynamicsWorld& World;
    Handle<Collider> Source;
    std::uint32_t PoseVersion = Source->GetNode().PoseVersion();
    std::unique_ptr<btCollisionShape> Shape;
    btCollisionObject Object;
    bool Needed = true;
};

struct Simulation::Body {
    Body(btDynamicsWorld& world, RigidBody& source) : World(world), Source(source) {}
    ~Body() {
        Unhook();
        if (Object) World.removeRigidBody(Object.get());
    }

    void Create() {
        const PlacedShape& placed = Source.GetCollider().Placed();
        const Node& node = Source.GetNode();
        Shape = MakeShape(placed);
        Motion = btDefaultMotionState(TransformOf(placed));
        NodeOffset = TransformOf(placed).inverse() * ToBullet(node.Position(), node.Rotation());

        btRigidBody::btRigidBodyConstructionInfo settings(Source.Mass, &Motion, Shape.get());
        Shape->calculateLocalInertia(Source.Mass, settings.m_localInertia);
        settings.m_friction = Source.Friction;
        settings.m_restitution = Source.Bounciness;
        settings.m_linearDamping = Source.Drag;
        settings.m_angularDamping = Source.AngularDrag;
        settings.m_angularSleepingThreshold = 2.5F;
        Object = std::make_unique<btRigidBody>(settings);

        const float thinnest = placed.Radius + std::min({placed.HalfCore.x, placed.HalfCore.y, placed.HalfCore.z});
        Object->setCcdMotionThreshold(thinnest);
        Object->setCcdSweptSphereRadius(thinnest * 0.8F);
        World.addRigidBody(Object.get(), static_cast<int>(BodyGroup),
                           static_cast<int>(Source.CollidesWith & ~BodyGroup));
    }

    void Unhook() {
        if (Hook) World.removeConstraint(Hook.get());
        Hook.reset();
    }

    void ApplyImpulses() {
        if (Impulse == Vec3(0) && AngularImpulse == Vec3(0)) return;
        Tumbled = 0;
        Object->activate();
        Object->applyCentralImpulse(ToBullet(std::exchange(Impulse, Vec3(0))));
        Object->applyTorqueImpulse(ToBullet(std::exchange(AngularImpulse, Vec3(0))));
    }

    void PutToRest() {
        Object->setLinearVelocity(btVector3(0, 0, 0));
        Object->setAngularVelocity(btVector3(0, 0, 0));
        Object->forceActivationState(ISLAND_SLEEPING);
    }

    void WritePose() const {
        const btTransform pose = Motion.m_graphicsWorldTrans * NodeOffset;
        Source.GetNode().SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    }

    btDynamicsWorld& World;
    RigidBody& Source;
    int Depth = DepthOf(Source.GetNode());
    Vec3 Impulse{0};
    Vec3 AngularImpulse{0};
    float Tumbled = 0;
    btTransform NodeOffset;
    btDefaultMotionState Motion;
    std::unique_ptr<btCollisionShape> Shape;
    std::unique_ptr<btRigidBody> Object;
    std::unique_ptr<btConeTwistConstraint> Hook;
};

Simulation::Simulation(ColliderIndex& index) : index(index), bullet(std::make_unique<Bullet>()) {
    bullet->World.setGravity(ToBullet(-Axis::Up * Gravity));
    bullet->World.setForceUpdateAllAabbs(false);
    bullet->World.getSolverInfo().m_numIterations = 6;
    gDeactivationTime = SleepAfter;
}

Simulation::~Simulation() = default;

void Simulation::Add(RigidBody& body) {
    auto added = std::make_unique<Body>(bullet->World, body);
    const auto place = std::ranges::upper_bound(bodies, added->Depth, {}, &Body::Depth);
    bodies.insert(place, std::move(added));
}

void Simulation::Remove(const RigidBody& body) {
    const Body* const leaving = Find(&body);
    for (const auto& other : bodies) {
        if (other->Hook && &other->Hook->getRigidBodyA() == leaving->Object.get()) other->Unhook();
    }
    std::erase_if(bodies, [leaving](const auto& held) { return held.get() == leaving; });
    if (bodies.empty()) scenery.clear();
}

void Simulation::Push(const RigidBody& body, Vec3 impulse, Vec3 angularImpulse) {
    Body& pushed = *Find(&body);
    pushed.Impulse += impulse;
    pushed.AngularImpulse += angularImpulse;
}

Simulation::Body* Simulation::Find(const RigidBody* body) const {
    const auto found = std::ranges::find_if(bodies, [body](const auto& held) { return &held->Source == body; });
    return found == bodies.end() ? nullptr : found->get();
}

void Simulation::Step(float seconds) {
    Launch();
    if (std::ranges::none_of(bodies, [](const auto& body) { return body->Object->isActive(); })) return;
    GatherScenery(std::clamp(seconds + FixedStep, FixedStep, FixedStep * MaxStepsPerFrame));
    bullet->World.stepSimulation(seconds, MaxStepsPerFrame, FixedStep);
    // Bodies joined together rest together, once the last of them to be pushed has tumbled long enough and all are
    // slow.
    restless.clear();
    for (const auto& body : bodies) {
        if (!body->Object->isActive()) continue;
        body->WritePose();
        body->Tumbled += seconds;
        if (body->Tumbled < LongestTumble || body->Object->getLinearVelocity().length() > RestingSpeed)
            restless.push_back(body->Object->getIslandTag());
    }
    for (const auto& body : bodies) {
        if (body->Object->isActive() && std::ranges::find(restless, body->Object->getIslandTag()) == restless.end())
            body->PutToRest();
    }
}

int Simulation::AwakeBodies() const {
    return static_cast<int>(
        std::ranges::count_if(bodies, [](const auto& body) { return body->Object && body->Object->isActive(); }));
}

void Simulation::Launch() {
    std::vector<Body*> fresh;
    for (const auto& body : bodies) {
        if (!body->Object) fresh.push_back(body.get());
    }
    for (Body* body : fresh) body->Create();
    for (Body* body : fresh) Join(*body);
    for (const auto& body : bodies) body->ApplyImpulses();
}

void Simulation::Join(Body& body) {
    const Node& node = body.Source.GetNode();
    const Joint* const joint = node.Get<Joint>();
    Body* const holder = joint ? Find(joint->Connected.Get()) : nullptr;
    if (!holder) return;

    // Bullet twists about x.
    const Vec3 limb = body.Source.GetCollider().Placed().Center - node.Position();
    const btTransform pivot = ToBullet(node.Position(), FromToRotation(Axis::Right, limb));
    const auto seenFrom = [&pivot](const Body& side) { return side.Object->getWorldTransform().inverse() * pivot; };
    body.Hook =
        std::make_unique<btConeTwistConstraint>(*holder->Object, *body.Object, seenFrom(*holder), seenFrom(body));
    body.Hook->setLimit(joint->SwingLimit * Deg2Rad, joint->SwingLimit * Deg2Rad, joint->TwistLimit * Deg2Rad);
    bullet->World.addConstraint(body.Hook.get());
}

void Simulation::GatherScenery(float seconds) {
    std::erase_if(scenery, [](const auto& piece) {
        return !piece->Source || piece->Source->GetNode().PoseVersion() != piece->PoseVersion;
    });
    for (const auto& piece : scenery) piece->Needed = false;

    constexpr float Margin = 0.3F;
    std::vector<const Body*> awake;
    for (const auto& body : bodies) {
        if (body->Object->isActive()) awake.push_back(body.get());
    }
    if (near.size() < awake.size()) near.resize(awake.size());
    queries.clear();
    for (std::size_t i = 0; i < awake.size(); ++i) {
        const btRigidBody& object = *awake[i]->Object;
        const float travel = object.getLinearVelocity().length() * seconds;
        queries.push_back({awake[i]->Source.GetCollider().Placed().GetBounds().Grown(Vec3(travel + Margin)),
                           awake[i]->Source.CollidesWith, &near[i]});
    }
    index.FindNear(queries);
    for (std::size_t i = 0; i < awake.size(); ++i) {
        const Collider& own = awake[i]->Source.GetCollider();
        for (Collider* collider : near[i]) {
            if (collider == &own || collider->IsTrigger()) continue;
            const auto shown =
                std::ranges::find(scenery, collider, [](const auto& held) { return held->Source.Get(); });
            if (shown != scenery.end()) {
                (*shown)->Needed = true;
            } else {
                scenery.push_back(std::make_unique<Scenery>(bullet->World, *collider));
            }
        }
    }
    std::erase_if(scenery, [](const auto& piece) { return !piece->Needed; });
}

}  // namespace engine
