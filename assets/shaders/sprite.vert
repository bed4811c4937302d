layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;  // alpha multiplied in; an alpha of 0 adds light

uniform mat4 viewProjection;

out vec2 texel;
out vec4 shade;

void main() {
    texel = coordinate;
    shade = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
