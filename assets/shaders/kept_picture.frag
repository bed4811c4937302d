// Pixel for pixel: the picture's pixels lie where they were drawn on the screen.
uniform sampler2D picture;

out vec4 fragment;

void main() {
    fragment = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
}
