#include "frame.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aToWorld;
layout(location = 8) in vec4 aTint;

uniform vec4 _Color;

out vec3 vWorld;
out vec3 vLocal;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;

void main() {
    vec4 world = aToWorld * vec4(aPosition, 1.0);
    mat3 axes = mat3(aToWorld);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vNormal = normalize(axes * (aNormal / max(squaredScale, 1e-8)));
    vWorld = world.xyz;
    vLocal = aPosition;
    vUv = aUv;
    vColor = aColor * aTint * _Color;
    // Looking the shadow up a little off the surface keeps a face from shading itself.
    vShadow = (uWorldToShadow * vec4(world.xyz + vNormal * uShadowTexel * 1.5, 1.0)).xyz;
    gl_Position = uViewProjection * world;
}
