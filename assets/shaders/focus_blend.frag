// The soft copy over the sharp picture, which it covers as far as the spot is out of focus.
uniform sampler2D uSoft;

in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = texture(uSoft, vUv);
}
