/*
 * Keeps no particles between frames, only bursts made of a start time and a seed. Play records a
 * burst; each time sprites are gathered, AddSprites walks the bursts, emitters and particle
 * numbers, and AddParticle rebuilds each particle from its age and a Dice seeded with burst and
 * particle. The order of the rolls in AddParticle therefore decides how an effect looks: a roll
 * put in the middle changes what all later ones mean.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>

#include "engine/effects/effect.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

struct BurstCounter {
    std::uint32_t Played = 0;
};

// Gives one particle the same draws in every frame.
class Dice {
public:
    Dice(std::uint32_t burst, std::uint32_t particle) : state((burst * 0x9E3779B1U) ^ (particle * 0x85EBCA77U)) {}

    // A hash of a counter: the seeds are neighbours, which a plain generator would not hide.
    float Roll() {
        std::uint32_t bits = state += 0x9E3779B9U;
        bits = (bits ^ bits >> 16) * 0x7FEB352DU;
        bits = (bits ^ bits >> 15) * 0x846CA68BU;
        // The top 24 bits fit a float exactly, so the result runs from 0 up to, but not including,
        // 1.
        return static_cast<float>(bits >> 8) / (1 << 24);
    }
    float Roll(Emitter::Range range) { return Lerp(range.Low, range.High, Roll()); }

    // Spread evenly over the directions within the angle of +z.
    Vec3 Direction(float cone) {
        // Equal steps in z cover equal areas of a sphere, so z is drawn rather than the angle. A
        // cone of 180 gives z from 1 to -1, the whole sphere; a cone of 0 gives +z itself.
        const float z = Lerp(1.F, std::cos(cone * Deg2Rad), Roll());
        const float around = Roll() * 2 * Pi;
        return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.F)), z};
    }

private:
    std::uint32_t state;
};

// With three colours and lived at 0.75, position is 1.5, which is halfway from the second to the
// third. The colour comes back multiplied by its alpha, and an alpha of 0 makes premultiplied
// blending add it without covering what lies behind.
Vec4 ColorAt(const Emitter& emitter, float lived) {
    const std::size_t last = emitter.Colors.size() - 1;
    const float position = lived * static_cast<float>(last);
    const auto stop = std::min(static_cast<std::size_t>(position), last);
    const Color color =
        Lerp(emitter.Colors[stop], emitter.Colors[std::min(stop + 1, last)], position - static_cast<float>(stop));
    return {Vec3(color.ToVec4()) * color.A, emitter.Additive ? 0 : color.A};
}

void AddParticle(SpriteBatch& batch, const Emitter& emitter, Vec3 origin, Quat rotation, float time, Dice dice) {
    const float age = time - dice.Roll(emitter.Delay);
    const float life = dice.Roll(emitter.Life);
    // Not yet born, or gone. A life of 0 also leaves here, so the division below never meets it.
    if (age < 0 || age >= life) return;
    const float lived = age / life;

    Vec3 start = dice.Direction(180);
    start *= dice.Roll(emitter.Radius);
    start.z += dice.Roll(emitter.Offset);
    Vec3 launch = rotation * dice.Direction(dice.Roll(emitter.Cone));
    launch *= dice.Roll(emitter.Speed);
    const float drag = dice.Roll(emitter.Drag);
    // Drag makes the launch speed decay exponentially, and the distance is its integral: with drag
    // 2 at age 0.5, 0.37 of the speed is left and the particle has gone 0.32 of a second's flight
    // instead of 0.5. Gravity pulls along the world's down and is not dragged.
    const float speedLeft = std::exp(-drag * age);
    const Vec3 fall = -Axis::Up * dice.Roll(emitter.Gravity) * age;
    const Vec3 position =
        origin + rotation * start + launch * (drag > 0 ? (1 - speedLeft) / drag : age) + fall * (age / 2);

    float size = dice.Roll(emitter.Size);
    // Runs from 1 to Grow, fast at first: with Grow at 3, half a life already gives 2.5.
    size *= Lerp(dice.Roll(emitter.Grow), 1.F, (1 - lived) * (1 - lived));
    float angle = dice.Roll() * 360;
    angle += dice.Roll(emitter.Spin) * age;
    const Vec4 color = ColorAt(emitter, lived);

    if (emitter.Faces == Emitter::Facing::Camera) {
        batch.AddBillboard(emitter.Shape, position, size, angle, color);
    } else if (emitter.Faces == Emitter::Facing::Velocity) {
        const Vec3 half = Normalized(launch * speedLeft + fall) * (size * dice.Roll(emitter.Stretch) / 2);
        batch.AddStreak(emitter.Shape, position - half, position + half, size, color);
    } else {
        const Quat turned = rotation * AngleAxis(angle, Axis::Forward);
        batch.AddQuad(emitter.Shape, position, turned * Axis::Right * (size / 2), turned * Axis::Up * (size / 2),
                      color);
    }
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& effect, Start start)
    : effect(Resources::Require<Effect>(effect)), start(start) {}

void ParticleSystem::OnEnabled() {
    SpriteSource::OnEnabled();
    if (start == Start::WhenEnabled) Play();
}

void ParticleSystem::Play() {
    if (!IsLive()) return;
    // Finished bursts are swept out here alone; until then AddParticle skips their particles by
    // age.
    std::erase_if(bursts, [this](const Burst& burst) { return IsOver(burst); });
    bursts.push_back({Time::Now(), ++Loop::Service<BurstCounter>().Played});
}

bool ParticleSystem::IsPlaying() const {
    // Bursts stand in order of starting and share one Length, so the last one ends last.
    return !bursts.empty() && !IsOver(bursts.back());
}

bool ParticleSystem::IsOver(const Burst& burst) const {
    return Time::Now() - burst.StartTime >= effect->Length;
}

void ParticleSystem::AddSprites(SpriteBatch& batch) const {
    if (!IsPlaying() || glm::distance(batch.Eye(), GetNode().Position()) < effect->Clearance) return;
    // A pitch of -90 turns +z, the axis of the cones, straight up.
    const Quat rotation = effect->Upright ? Euler(-90, 0, 0) : GetNode().Rotation();
    for (const Burst& burst : bursts) {
        const auto time = static_cast<float>(Time::Now() - burst.StartTime);
        // Numbers run on across the emitters, so equal emitters still draw differently.
        std::uint32_t particle = 0;
        for (const Emitter& emitter : effect->Emitters) {
            for (int made = 0; made < emitter.Count; ++made) {
                AddParticle(batch, emitter, GetNode().Position(), rotation, time, Dice(burst.Seed, ++particle));
            }
        }
    }
}

}  // namespace engine
