// For the fragment shaders of materials.
#include "frame.glsl"

in vec3 vWorld;
in vec3 vLocal;
in vec3 vNormal;
in vec2 vUv;
// The vertex colour times the renderer's colour times the material's "_Color".
in vec4 vColor;
in vec3 vShadow;

out vec4 oColor;

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
#endif

// The light on a face: the sky's, and the sun's unless it is in shadow.
vec3 Light(vec3 normal) {
    float sun = max(dot(normal, uTowardsSun.xyz), 0.0);
#ifdef SHADOWS
    sun *= mix(1.0, texture(uShadowMap, vec3(vShadow.xy, min(vShadow.z, 1.0))), uShadowStrength);
#endif
    return mix(uGroundAmbient.rgb, uSkyAmbient.rgb, normal.y * 0.5 + 0.5) + uSunColor.rgb * sun;
}

// A texture's colour with straight alpha; textures themselves hold it premultiplied.
vec4 Sample(sampler2D picture, vec2 uv) {
    vec4 texel = texture(picture, uv);
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

// An entry of an array parameter.
vec4 Entry(highp sampler2D array, int index) {
    return texelFetch(array, ivec2(index, 0), 0);
}

// Every material ends with this: haze, saturation and its blend mode.
void Finish(vec3 color, float alpha) {
    float haze = HazeAt(vWorld);
#if defined(ADDITIVE)
    oColor = vec4(Saturate(color, uSaturation) * alpha * (1.0 - haze), 0.0);
#elif defined(BLENDED)
    oColor = vec4(Saturate(mix(color, uHazeColor.rgb, haze), uSaturation), 1.0) * alpha;
#else
    oColor = vec4(Saturate(mix(color, uHazeColor.rgb, haze), uSaturation), 1.0);
#endif
}

#ifdef MAIN_TEXTURE
uniform sampler2D _MainTex;
vec4 BaseColor() { return vColor * Sample(_MainTex, vUv); }
#else
vec4 BaseColor() { return vColor; }
#endif
