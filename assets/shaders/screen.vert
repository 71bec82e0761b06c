// One triangle that covers the viewport, at the far plane, or with AT_DEPTH at the depth that uDepth gives.
out vec2 vUv;

#ifdef AT_DEPTH
uniform float uDepth;
#endif

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
#ifdef AT_DEPTH
    gl_Position = vec4(vUv * 2.0 - 1.0, uDepth, 1.0);
#else
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
#endif
}
