// A dome at the far plane, so that it fills only the pixels that nothing else has.
layout(location = 0) in vec3 direction;

uniform mat4 viewProjection;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 ground;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform mat4 grading;

out vec4 shade;

void main() {
    float height = direction.y;
    vec3 sky = height > 0.0 ? mix(zenith, horizon, pow(1.0 - min(height, 1.0), 3.0))
                            : mix(horizon, ground, min(-height * 5.0, 1.0));
    float glow = pow(max(dot(direction, toSun), 0.0), 8.0);
    shade = vec4((grading * vec4(sky + sunColor * glow * 0.3, 1.0)).rgb, 1.0);
    gl_Position = (viewProjection * vec4(direction, 0.0)).xyww;
    gl_Position.z *= 0.999999;
}
