// Upright rectangles given in pixels of the viewport, two triangles each.
layout(location = 0) in vec2 aPosition;

uniform vec2 uViewportSize;

void main() {
    gl_Position = vec4(aPosition / uViewportSize * 2.0 - 1.0, 0.0, 1.0);
}
