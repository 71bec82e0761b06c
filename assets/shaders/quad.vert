#include "frame.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aAccent;
layout(location = 4) in vec4 aStyle;

out vec2 vUv;
out vec4 vColor;
#ifdef HAZE
out float vHaze;
#endif
flat out vec4 vAccent;
flat out vec4 vStyle;

void main() {
    vUv = aUv;
    vColor = aColor;
#ifdef HAZE
    vHaze = HazeAt(aPosition);
#endif
    vAccent = aAccent;
    vStyle = aStyle;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
