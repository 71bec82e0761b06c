// A picture copied texel for texel, and with DEPTH its depth too.
uniform sampler2D uColor;
#ifdef DEPTH
uniform highp sampler2D uDepth;
#endif

out vec4 oColor;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    oColor = texelFetch(uColor, texel, 0);
#ifdef DEPTH
    gl_FragDepth = texelFetch(uDepth, texel, 0).r;
#endif
}
