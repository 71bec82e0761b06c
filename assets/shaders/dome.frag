// The barrier around a building. Its mesh rises from y = -1 to 0, and _Slice (0 to 1) says how much of that shows.
#include "surface.glsl"

uniform float _Slice;
uniform float _Speed;

void main() {
    float height = vLocal.y + 1.0;
    float shown = step(0.0, height) * step(height, _Slice);
    float foot = 1.0 - smoothstep(0.0, 0.18, height);
    float bands = smoothstep(0.7, 1.0, sin(height * 28.0 - uTime * _Speed));
    vec4 base = BaseColor();
    Finish(base.rgb, base.a * shown * (0.22 + 0.6 * foot + 0.14 * bands));
}
