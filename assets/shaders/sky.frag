#include "frame.glsl"

uniform vec4 uBottom;
uniform vec4 uTop;

in vec2 vUv;
out vec4 oColor;

void main() {
    vec4 color = mix(uBottom, uTop, smoothstep(0.0, 1.0, vUv.y));
    oColor = vec4(Saturate(color.rgb, uSaturation), 1.0) * color.a;
}
