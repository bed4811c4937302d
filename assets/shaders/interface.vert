// Positions are screen pixels, counted from the top left.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;

uniform vec2 screenSize;

out vec4 color;
#ifdef TEXTURED
out vec2 texel;
#endif

void main() {
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    color = tint;
#ifdef TEXTURED
    texel = uv;
#endif
}
