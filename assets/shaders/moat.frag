// The water around a battle map: drifting glints, and foam along the map's walls.
#include "surface.glsl"

// The map's centre and half its size, on the ground.
uniform vec4 _Island;

void main() {
    vec2 point = vWorld.xz;
    float away = length(max(abs(point - _Island.xy) - _Island.zw, 0.0));
    float swell = sin(point.x * 0.9 + sin(point.y * 0.7 + uTime * 0.6) * 1.7) * sin(point.y * 1.3 - point.x * 0.4 - uTime * 0.5);
    float foam = 1.0 - smoothstep(0.45, 0.6, away + swell * 0.2);
    float ripple = sin(point.y * 3.4 + point.x * 1.2 + sin(point.x * 1.9 + uTime) * 0.6);
    float glint = smoothstep(0.75, 0.9, ripple) * smoothstep(0.35, 0.7, swell);
    vec3 color = vColor.rgb * mix(0.82, 1.0, smoothstep(0.0, 4.0, away)) + (foam * 0.3 + glint * 0.13);
    // Broad currents lean the colour towards its own square, which deepens water and reddens lava.
    float current = sin(point.x * 0.31 + sin(point.y * 0.4 + uTime * 0.2) * 2.0) + swell * 0.45;
    color = mix(color, color * color * 1.08, 0.38 * smoothstep(-0.15, 0.15, current));
    Finish(color * Light(vec3(0.0, 1.0, 0.0)), 1.0);
}
