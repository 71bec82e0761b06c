// A small, soft copy of the scene; its alpha tells how far out of focus each spot is.
uniform sampler2D uScene;
uniform highp sampler2D uDepth;
uniform mat4 uInverseProjection;
// x: the focus distance. y: the range that stays sharp. zw: the blur's reach in texture coordinates.
uniform vec4 uFocus;

in vec2 vUv;
out vec4 oColor;

void main() {
    vec4 view = uInverseProjection * vec4(0.0, 0.0, texture(uDepth, vUv).r * 2.0 - 1.0, 1.0);
    float blur = clamp(abs(view.z / view.w - uFocus.x) / uFocus.y - 1.0, 0.0, 1.0);
    vec2 reach = uFocus.zw;
    vec3 color = texture(uScene, vUv + reach).rgb + texture(uScene, vUv - reach).rgb +
                 texture(uScene, vUv + vec2(reach.x, -reach.y)).rgb + texture(uScene, vUv - vec2(reach.x, -reach.y)).rgb;
    oColor = vec4(color * 0.25, 1.0) * blur;
}
