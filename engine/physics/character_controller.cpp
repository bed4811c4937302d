#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr Vec3 Flat{1, 0, 1};
// An overlap this small is left alone, and one up to the second size is put up with.
constexpr float Settled = 5e-4F;
constexpr float Tolerated = 0.01F;
constexpr int MaxPasses = 8;
constexpr float MaxMove = 50;

Shape StandingCapsule(const CharacterController::Settings& settings) {
    return Shape::Capsule(settings.Radius, settings.Height, Axis::Up * (settings.Height / 2));
}

}  // namespace

// One move. It goes in strides of half a radius, too short to pass through anything, and after each the capsule is
// pushed out of what it entered: sideways by walls, straight up by ground. So it neither creeps up a wall nor slides
// down a slope, and starting inside something frees it instead of jamming it.
class CharacterController::Walk {
public:
    struct Stance {
        Vec3 Feet;
        // The height at which the ground is touched, if it is.
        std::optional<float> Ground;
        float Overlap = 0;
    };

    explicit Walk(const CharacterController& walker)
        : settings(walker.settings),
          obstacles(walker.obstacles),
          shape(walker.GetShape()),
          layer(walker.GetNode().Layer()) {}

    Stance Go(Stance stance, Vec3 displacement) const {
        const int strides = std::max(1, static_cast<int>(std::ceil(glm::length(displacement) / stride)));
        for (int i = 0; i < strides; ++i) stance = Stride(stance, displacement / static_cast<float>(strides));
        return stance;
    }

private:
    struct Rules {
        // Edges up to this height are ground.
        float HighestEdge;
        bool Rising;
    };

    Stance Stride(const Stance& from, Vec3 step) const {
        const bool rising = step.y > 0;
        const float landingEdge = rising ? from.Feet.y : from.Feet.y + settings.Radius;
        const Rules stepping{from.Ground && !rising ? *from.Ground + settings.StepHeight : landingEdge, rising};

        if (from.Ground && !rising) {
            const Stance hugging = Settle(from.Feet + step * Flat - Axis::Up * stride, stepping);
            if (hugging.Ground && hugging.Overlap <= Tolerated) return hugging;
        }

        // Where the whole step does not fit, as under a beam or in a narrowing gap, a part of it may.
        const Rules level{std::min(stepping.HighestEdge, from.Ground.value_or(from.Feet.y) + Tolerated), rising};
        const std::pair<Vec3, Rules> attempts[] = {
            {step, stepping}, {step, level}, {step * Axis::Up, stepping}, {step * Flat, level}};
        const float allowed = std::max(Tolerated, DeepestOverlap(from.Feet));
        for (const auto& [part, rules] : attempts) {
            Stance next = Settle(from.Feet + part, rules);
            if (next.Overlap > allowed) continue;
            // What cannot go down is carried by something, however steep.
            if (step.y < 0 && part.y == 0 && !next.Ground) next.Ground = next.Feet.y;
            return next;
        }
        return {from.Feet, rising ? std::nullopt : std::optional(from.Ground.value_or(from.Feet.y))};
    }

    Stance Settle(Vec3 feet, const Rules& rules) const {
        Stance stance{feet};
        for (int pass = 0; pass < MaxPasses; ++pass) {
            // Ground goes first: sunk into it, the capsule would meet walls lower than it really does.
            const bool lifted = Lift(stance, rules);
            const bool pushed = Push(stance, rules);
            if (!lifted && !pushed) return stance;
        }
        stance.Overlap = DeepestOverlap(stance.Feet);
        return stance;
    }

    bool Lift(Stance& stance, const Rules& rules) const {
        bool lifted = false;
        for (const Collider* obstacle : obstacles) {
            const auto contact = obstacle->Placed().ContactWith(CapsuleAt(stance.Feet));
            const auto ground = contact ? GroundAt(*obstacle, *contact, rules) : std::nullopt;
            if (!ground) continue;
            if (!rules.Rising) stance.Ground = ground->y;
            if (contact->Depth <= Settled) continue;
            const Vec3 aside = (stance.Feet - *ground) * Flat;
            const float radius = settings.Radius;
            const float resting = std::sqrt(std::max(radius * radius - glm::dot(aside, aside), 0.0F));
            stance.Feet.y = std::max(stance.Feet.y + Settled, ground->y + resting - radius);
            lifted = true;
        }
        return lifted;
    }

    // Out of the deepest wall only: that often clears the rest, such as the edge of the next piece of the same wall.
    bool Push(Stance& stance, const Rules& rules) const {
        PlacedShape::Contact wall{.Depth = Settled};
        for (const Collider* obstacle : obstacles) {
            const auto contact = obstacle->Placed().ContactWith(CapsuleAt(stance.Feet));
            if (contact && contact->Depth > wall.Depth && !GroundAt(*obstacle, *contact, rules)) wall = *contact;
        }
        if (wall.Depth == Settled) return false;

        const float sideways = glm::length(wall.Normal * Flat);
        const bool ceiling = wall.Normal.y < 0;
        if (ceiling && rules.Rising) {
            stance.Feet += wall.Normal * std::min(wall.Depth, stride);
        } else if (sideways > 0.01F) {
            stance.Feet += wall.Normal * Flat / sideways * std::min(wall.Depth / sideways, stride);
        } else if (!ceiling) {
            stance.Feet += Axis::Right * stride;
        }
        return true;
    }

    // The point to stand on, if the contact is with a gentle slope or with the edge of a step.
    std::optional<Vec3> GroundAt(const Collider& obstacle, const PlacedShape::Contact& contact,
                                 const Rules& rules) const {
        if (obstacle.GetNode().Layer() == layer) return std::nullopt;
        if (contact.Normal.y >= steepest) return contact.Point;
        if (contact.Normal.y < -Tolerated || contact.Point.y > rules.HighestEdge + Settled) return std::nullopt;

        Vec3 above = contact.Point - Normalized(contact.Normal * Flat) * Tolerated;
        above.y = rules.HighestEdge + 2 * Tolerated;
        const auto top = obstacle.Placed().Raycast(above, -Axis::Up, settings.Height);
        if (!top || top->Normal.y < steepest) return std::nullopt;

        const Vec3 edge(contact.Point.x, above.y - top->Distance, contact.Point.z);
        const PlacedShape toe{.Center = edge + Axis::Up * (3 * Tolerated), .Radius = 2 * Tolerated};
        const auto covers = [&](const Collider* other) { return other != &obstacle && other->Placed().Overlaps(toe); };
        return std::ranges::any_of(obstacles, covers) ? std::nullopt : std::optional(edge);
    }

    float DeepestOverlap(Vec3 feet) const {
        float deepest = 0;
        for (const Collider* obstacle : obstacles) {
            if (const auto contact = obstacle->Placed().ContactWith(CapsuleAt(feet))) {
                deepest = std::max(deepest, contact->Depth);
            }
        }
        return deepest;
    }

    PlacedShape CapsuleAt(Vec3 feet) const {
        return {.Center = feet + shape.Center, .HalfCore = shape.HalfCore, .Radius = shape.Radius};
    }

    const Settings& settings;
    const std::vector<Collider*>& obstacles;
    const Shape& shape;
    int layer;
    float stride = settings.Radius / 2;
    float steepest = std::cos(settings.SlopeLimit * Deg2Rad);
};

CharacterController::CharacterController(const Settings& settings)
    : Collider(StandingCapsule(settings)), settings(settings) {
    Expect(settings.Radius > 0, "A walking capsule needs a radius.");
}

void CharacterController::SetHeight(float height) {
    settings.Height = height;
    SetShape(StandingCapsule(settings));
}

void CharacterController::Move(Vec3 displacement) {
    if (!IsInWorld() || !IsFinite(displacement)) return;
    displacement = ClampMagnitude(displacement, MaxMove);
    Node& body = GetNode();

    const WorldBox reach = Placed().GetBounds().Grown(Vec3(glm::length(displacement) * 2 + settings.StepHeight));
    world.Index.FindNear(reach, settings.CollidesWith, obstacles);
    std::erase_if(obstacles, [&](const Collider* other) {
        return other->IsTrigger() || other->GetNode().IsUnder(body) || !reach.Overlaps(other->Placed().GetBounds());
    });

    Walk::Stance stance{body.Position()};
    if (footing) stance.Ground = stance.Feet.y + *footing;
    stance = Walk(*this).Go(stance, displacement);
    footing = stance.Ground ? std::optional(*stance.Ground - stance.Feet.y) : std::nullopt;
    body.SetPosition(stance.Feet);
}

}  // namespace engine
