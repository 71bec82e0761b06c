// A tinted cell with a brighter frame.
#include "surface.glsl"

void main() {
    vec2 fromMiddle = abs(vUv - 0.5);
    float outward = max(fromMiddle.x, fromMiddle.y);
    float frame = smoothstep(0.43, 0.44, outward);
    Finish(vColor.rgb, min(vColor.a * (1.0 + frame), 1.0) * (1.0 - smoothstep(0.47, 0.48, outward)));
}
