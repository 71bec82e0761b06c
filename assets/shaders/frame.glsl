// What every shader knows of the camera and the light. `FrameUniforms` mirrors it member for member.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uWorldToShadow;
    vec4 uEye;
    vec4 uForward;
    vec4 uTowardsSun;
    vec4 uSunColor;
    vec4 uSkyAmbient;
    vec4 uGroundAmbient;
    vec4 uHazeColor;
    float uHazeStart;
    float uHazeScale;
    float uSaturation;
    float uTime;
    float uShadowStrength;
    float uShadowTexel;
};

float HazeAt(vec3 world) {
    return clamp((dot(world - uEye.xyz, uForward.xyz) - uHazeStart) * uHazeScale, 0.0, 1.0) * uHazeColor.a;
}

vec3 Saturate(vec3 color, float amount) {
    return mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, amount);
}
