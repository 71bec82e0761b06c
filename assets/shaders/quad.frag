// Sprites, particles, lines, glyphs and the interface. In the world, HAZE and SATURATION add the camera's haze and the
// frame's saturation, for the runs that have them.
#include "frame.glsl"

uniform sampler2D uTextures[TEXTURES];

in vec2 vUv;
in vec4 vColor;
#ifdef HAZE
in float vHaze;
#endif
flat in vec4 vAccent;
// x: which texture. y: 1 covers, 0 adds light.
// z: a picture's saturation, or a glyph's outline width. w: the distance at a glyph's edge; negative for a picture.
flat in vec4 vStyle;

out vec4 oColor;

// Leans towards the larger of two levels, which keeps shrunken pictures crisp.
const float Sharpen = -0.45;

vec4 Texel() {
    vec4 texel = texture(uTextures[0], vUv, Sharpen);
#if TEXTURES > 1
    texel = mix(texel, texture(uTextures[1], vUv, Sharpen), step(0.5, vStyle.x));
#endif
#if TEXTURES > 2
    texel = mix(texel, texture(uTextures[2], vUv, Sharpen), step(1.5, vStyle.x));
#endif
#if TEXTURES > 3
    texel = mix(texel, texture(uTextures[3], vUv, Sharpen), step(2.5, vStyle.x));
#endif
    return texel;
}

vec4 Picture(vec4 texel) {
    vec3 color = Saturate(texel.rgb, vStyle.z) * vColor.rgb;
    return vec4(mix(color, vAccent.rgb * texel.a, vAccent.a), texel.a);
}

vec4 Glyph(float field) {
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.0001);
    float fill = clamp((field - vStyle.w) / perPixel + 0.5, 0.0, 1.0);
    float outerEdge = max(vStyle.w - vStyle.z, 0.02);
    float outline = clamp((field - outerEdge) / perPixel + 0.5, 0.0, 1.0) * vAccent.a * step(0.0001, vStyle.z);
    return mix(vec4(vAccent.rgb, 1.0) * outline, vec4(vColor.rgb, 1.0), fill);
}

void main() {
    vec4 texel = Texel();
#if defined(PICTURES) && defined(GLYPHS)
    vec4 color = mix(Picture(texel), Glyph(texel.r), step(0.0, vStyle.w));
#elif defined(GLYPHS)
    vec4 color = Glyph(texel.r);
#else
    vec4 color = Picture(texel);
#endif
    color *= vColor.a;
    color.a *= vStyle.y;
#ifdef HAZE
    color.rgb = mix(color.rgb, uHazeColor.rgb * color.a, vHaze);
#endif
#ifdef SATURATION
    color.rgb = Saturate(color.rgb, uSaturation);
#endif
    oColor = color;
}
