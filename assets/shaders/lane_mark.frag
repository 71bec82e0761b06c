// Lane marks are tinted pure green when chosen and white when not. This shows both in the game's palette.
#include "surface.glsl"

void main() {
    vec3 color = mix(vec3(0.44, 0.81, 0.48), vec3(0.78, 0.74, 0.68), vColor.r);
    Finish(color * Light(normalize(vNormal)), 1.0);
}
