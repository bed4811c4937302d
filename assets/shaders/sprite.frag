uniform sampler2D sprites;

in vec2 texel;
in vec4 shade;
out vec4 fragment;

void main() {
    fragment = texture(sprites, texel) * shade;
}
