// All shading happens here: a software renderer has far fewer vertices to spend time on than pixels.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 binding;  // two bones, the weight of the second, the tint

uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec4 tints[4];
uniform vec3 fogColor;
uniform vec2 fogRamp;  // share of fog = distance * x + y
uniform float fogCover;  // 1 to fade to the fog's colour, 0 to fade out
uniform mat4 grading;

#ifdef SKINNED
uniform vec4 bones[192];  // three rows for each
#else
uniform mat4 model;
#endif

#ifdef LIT
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 ambientSky;
uniform vec3 ambientGround;
#endif

#ifndef LIT
// 1 for a figure's outline, which the unlit program draws too: its coarse hull, blown up along the normals, in the
// first tint.
uniform float outline;
uniform vec2 outlineWidth;  // metres = distance * x + y
#endif

out vec4 shade;

// The surface's colour, lit by the sun and the sky in the lit program, faded into the fog and graded.
vec4 Shaded(vec3 facing, float range, vec3 toEye) {
    vec4 tint = binding.w < 1.5 ? (binding.w < 0.5 ? tints[0] : tints[1]) : (binding.w < 2.5 ? tints[2] : tints[3]);
    vec4 surface = color * tint;
#ifdef LIT
    facing = normalize(facing);
    float sun = max(dot(facing, toSun), 0.0);
    float towardEye = max(dot(facing, toEye), 0.0);
    float sheen = pow(max(dot(facing, normalize(toSun + toEye)), 0.0), 12.0) * min(sun * 4.0, 1.0);
    float rim = pow(1.0 - min(towardEye, 1.0), 3.0);
    vec3 ambient = mix(ambientGround, ambientSky, facing.y * 0.5 + 0.5) * (0.9 + 0.25 * towardEye);
    surface.rgb = surface.rgb * (ambient + sunColor * sun) + sunColor * sheen * 0.1 + ambientSky * rim * 0.06;
#endif
    float fog = clamp(range * fogRamp.x + fogRamp.y, 0.0, 1.0);
    vec3 graded = (grading * vec4(mix(surface.rgb, fogColor * fogCover, fog), 1.0)).rgb;
    return vec4(graded, fogCover) * surface.a;
}

void main() {
#ifdef SKINNED
    ivec2 row = ivec2(binding.xy) * 3;
    float second = binding.z / 255.0;
    mat3x4 pose = mat3x4(mix(bones[row.x], bones[row.y], second), mix(bones[row.x + 1], bones[row.y + 1], second),
                         mix(bones[row.x + 2], bones[row.y + 2], second));
    vec3 world = vec4(position, 1.0) * pose;
    vec3 facing = vec4(normal, 0.0) * pose;
#else
    vec3 world = (model * vec4(position, 1.0)).xyz;
    vec3 facing = mat3(model) * normal;
#endif
    float range = max(distance(eye, world), 0.001);
    vec3 toEye = (eye - world) / range;

#ifdef LIT
    shade = Shaded(facing, range, toEye);
#else
    // Pushed back, the hull shows around the whole figure but not around each strap and pouch.
    float width = range * outlineWidth.x + outlineWidth.y;
    world += outline * (facing * width - toEye * (0.1 + width));
    shade = outline > 0.5 ? tints[0] : Shaded(facing, range, toEye);
#endif

    gl_Position = viewProjection * vec4(world, 1.0);
}
