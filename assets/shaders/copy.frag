// A picture copied texel for texel, and with DEPTH its depth too; with SCALED, stretched over the viewport.
uniform sampler2D uColor;
#ifdef DEPTH
uniform highp sampler2D uDepth;
#endif

#ifdef SCALED
in vec2 vUv;
#endif
out vec4 oColor;

void main() {
#ifdef SCALED
    oColor = texture(uColor, vUv);
#else
    ivec2 texel = ivec2(gl_FragCoord.xy);
    oColor = texelFetch(uColor, texel, 0);
#endif
#ifdef DEPTH
    gl_FragDepth = texelFetch(uDepth, texel, 0).r;
#endif
}
