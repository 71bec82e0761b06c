uniform sampler2D uScene;
uniform sampler2D uSoft;

in vec2 vUv;
out vec4 oColor;

void main() {
    vec4 soft = texture(uSoft, vUv);
    oColor = vec4(texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb * (1.0 - soft.a) + soft.rgb, 1.0);
}
