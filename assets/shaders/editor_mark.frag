// A piece of the level editor's lanes. It keeps its own shading and leans towards _Tint, glowing a little, so that
// the piece in hand stands out from the ones at rest.
#include "surface.glsl"

uniform vec4 _Tint;
uniform float _Glow;

void main() {
    vec4 base = BaseColor();
    vec3 tinted = mix(base.rgb, _Tint.rgb, _Tint.a);
    Finish(tinted * Light(normalize(vNormal)) + _Tint.rgb * _Glow, base.a);
}
