in vec4 color;
#ifdef TEXTURED
in vec2 texel;
uniform sampler2D image;
#endif

out vec4 result;

void main() {
#ifdef TEXTURED
    result = texture(image, texel) * color;
#else
    result = color;
#endif
}
