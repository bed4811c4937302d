/*
 * Implements the vector, angle and rotation helpers over glm. Most direction work goes through
 * Unit, which turns a vector too short to have a direction into zero; the callers test for that
 * zero and choose a fallback. Angles pass through Repeat to be wrapped.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float Negligible = 1e-5F;

template <class Vector>
Vector Unit(Vector vector) {
    const float length = glm::length(vector);
    return length > Negligible ? vector / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    return glm::length(vector) > maxLength ? Unit(vector) * maxLength : vector;
}

// For a unit vector. Within about 26 degrees of the vertical, Up would be nearly parallel and the
// cross product close to zero, so Forward takes its place.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Unit(glm::cross(std::abs(direction.y) < 0.9F ? Axis::Up : Axis::Forward, direction));
}

float Degrees0To360(float radians) {
    const float degrees = Repeat(radians * Rad2Deg, 360);
    // Rounding can put a tiny negative angle at or just below 360; it is reported as 0.
    return degrees > 360 - 1e-4F ? 0 : degrees;
}

}  // namespace

int TruncateToInt(double value) {
    // A clamp lets NaN through, and converting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) takes away -1 whole lengths and gives 330. The clamp catches rounding at
    // the ends, so `length` itself can come back.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0F, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, returned as -20. Half a turn
    // gives +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// The caller keeps `velocity` from call to call. From 0 to 1 at rest, with smoothTime 0.5 and a
// step of 0.1, rate is 4, offset -1 and drift -4; the result is about 0.06 and velocity about
// 1.07.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // The closed form of a critically damped spring: offset(t) = (offset + drift * t) * exp(-rate * t).
    const float rate = 2 / std::max(smoothTime, 1e-4F);
    const float offset = current - target;
    const float drift = velocity + rate * offset;
    const float decay = std::exp(-rate * deltaTime);
    const float nextOffset = (offset + drift * deltaTime) * decay;
    // A change of sign means the target was passed, so the motion stops on it.
    if (offset * nextOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - rate * drift * deltaTime) * decay;
    return target + nextOffset;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The result is not wrapped: from 350 towards 10 it heads for 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    return Unit(vector);
}

Vec3 Normalized(Vec3 vector) {
    return Unit(vector);
}

Vec2 ClampMagnitude(Vec2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ClampMagnitude(Vec3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

float Angle(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180, where acos does not. Adding 0
    // turns a dot product of -0 into +0, for which atan2 gives 0 rather than half a turn.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0F) * Rad2Deg;
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(Quat rotation) {
    return IsFinite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w);
}

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(yaw * Deg2Rad, Axis::Up) * glm::angleAxis(pitch * Deg2Rad, Axis::Right) *
           glm::angleAxis(roll * Deg2Rad, Axis::Forward);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

namespace {

// A rotation's axes, and how far its forward axis leans out of the vertical.
struct Axes {
    explicit Axes(Quat rotation) : Matrix(glm::mat3_cast(glm::normalize(rotation))) {}

    // The members below are initialised from this one, so it has to be declared first.
    const glm::mat3 Matrix;
    const Vec3 Right = Matrix[0];
    const Vec3 Up = Matrix[1];
    const Vec3 Forward = Matrix[2];
    const float Level = std::hypot(Forward.x, Forward.z);

    float Pitch() const { return Degrees0To360(std::atan2(-Forward.y, Level)); }
    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    bool Upright() const { return Level < 1e-4F; }
    float Yaw() const {
        // When Forward is vertical its x and z vanish, so yaw is read from Right instead.
        return Degrees0To360(Upright() ? std::atan2(-Right.z, Right.x) : std::atan2(Forward.x, Forward.z));
    }
    float Roll() const { return Upright() ? 0 : Degrees0To360(std::atan2(Right.y, Up.y)); }
};

}  // namespace

Vec3 EulerAngles(Quat rotation) {
    const Axes axes(rotation);
    return {axes.Pitch(), axes.Yaw(), axes.Roll()};
}

float PitchOf(Quat rotation) {
    return Axes(rotation).Pitch();
}

float YawOf(Quat rotation) {
    return Axes(rotation).Yaw();
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Unit(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(angle * Deg2Rad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Unit(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Unit(glm::cross(up, z));
    // `up` was zero or parallel to `forward`.
    if (x == Vec3(0)) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Unit(glm::cross(Unit(from), Unit(to)));
    // Parallel directions have no cross product. If they are opposite, the half turn may go about
    // any perpendicular axis; if they are equal, the angle is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(Unit(from)) : axis);
}

Quat Slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence abs. min keeps a rounded
    // 1.0000001 out of acos, and the factor 2 is there because a quaternion holds half the angle.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0F)) * Rad2Deg;
}

}  // namespace engine
