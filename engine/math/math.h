// Vectors, rotations and the small functions around them.
//
// Space is left-handed: x right, y up, z forward, in metres and degrees. Positive yaw turns right, positive pitch looks
// down. Nothing here gives NaN for finite input: a zero vector normalises to zero, an empty range interpolates to 0.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
// A default one is no rotation. Its constructor takes w, x, y, z.
using Quat = glm::quat;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr float Pi = 3.14159265358979323846F;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;

// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// `part / whole` as a fill between 0 and 1; 0 when there is no whole.
constexpr float Share(float part, float whole) {
    return whole != 0 ? Clamp01(part / whole) : 0;
}

// The factor is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

constexpr float InverseLerp(float from, float to, float value) {
    return Share(value - from, to - from);
}

// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0F : -1.0F;
}

// Toward zero, held within the range of int; NaN gives 0.
int TruncateToInt(double value);
// To the nearest, halves to the even one; held within the range of int.
int RoundToInt(double value);

float MoveTowards(float from, float to, float maxStep);
// Wraps into 0..length.
float Repeat(float value, float length);
// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);

// Critically damped approach that takes about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampMagnitude(Vec2 vector, float maxLength);
Vec3 ClampMagnitude(Vec3 vector, float maxLength);
// The unsigned angle between two directions, 0..180.
float Angle(Vec3 a, Vec3 b);
bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

// Roll about z, then pitch about x, then yaw about y.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(Vec3 angles);
// Pitch, yaw and roll, each 0..360.
Vec3 EulerAngles(Quat rotation);
// EulerAngles(rotation).x and .y, without working out the others.
float PitchOf(Quat rotation);
float YawOf(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
// Turns Forward to `forward`; no rotation if that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
// Along the shorter arc, with the factor clamped to 0..1.
Quat Slerp(Quat from, Quat to, float factor);
float Angle(Quat a, Quat b);

}  // namespace engine
