// The battle map. Tops are painted from the atlas with wavering borders, worn along the lanes and crumbled at brinks.
// Since the tops lie flat beneath the sky, all but their light is painted once from above (BAKE) into _BakedTops,
// which the tops (TOPS) then read; the cliff sides (WALLS) are worked out in full.
#include "surface.glsl"

uniform sampler2D _TextureAtlas;
// Seamless over the world: a slope in red and green, the height that it comes from in blue.
uniform sampler2D _NormalMap;
uniform float _MapWidthX;
uniform float _MapWidthZ;
uniform float _GridSize;
#ifdef TOPS
uniform sampler2D _BakedTops;
#else
// Red is the nearness of a lane, green the light that walls and props leave.
uniform sampler2D _GroundMarks;
uniform highp sampler2D GridMaskBlendArray;
uniform highp sampler2D GridSideUVForShader;
uniform highp sampler2D GridTopUVForShader;
uniform float _GridPixelSize;
#endif

const vec2 kAtlasTiles = vec2(4.0, 2.0);
const vec2 kPathTile = vec2(3.0, 1.0);
const int kCliffCode = 65535;
// The baked colour is stored divided by this, as shading may brighten the paint beyond white.
const float kBakedRange = 1.4;

#ifndef TOPS
int CellAt(vec2 grid) {
    ivec2 cell = ivec2(clamp(grid, vec2(0.0), vec2(_MapWidthX, _MapWidthZ) - 0.5));
    return cell.x + cell.y * int(_MapWidthX);
}

vec2 TileOf(highp sampler2D rectangles, int cell) {
    return Entry(rectangles, cell).xz / _GridPixelSize;
}

vec3 Paint(vec2 tile, vec2 inside) {
    float margin = 0.5 / _GridPixelSize;
    return textureLod(_TextureAtlas, (tile + clamp(inside, margin, 1.0 - margin)) / kAtlasTiles, 0.0).rgb;
}

// How far a point of the tile is from the nearest side that the blend code names.
float DistanceToBrink(int code, vec2 inside) {
    vec4 open = vec4(equal(ivec4(code) & ivec4(1, 2, 4, 8), ivec4(0)));
    vec4 sides = vec4(inside, 1.0 - inside) + open;
    return min(min(sides.x, sides.y), min(sides.z, sides.w));
}

// The colour of the ground here before the light falls on it.
vec3 Ground(vec3 normal, bool wall, vec3 grid, vec2 plane, vec3 relief) {
    vec2 here = grid.xz - normal.xz * 0.01;
    int cell = CellAt(here);
    int code = int(Entry(GridMaskBlendArray, cell).x);
    // The mesh's coordinates carry the paint's rotation, and the code is stored turned likewise.
    vec2 inside = wall ? fract(plane) : fract(vUv * kAtlasTiles);
    vec2 size = vec2(_MapWidthX, _MapWidthZ);
    vec2 toEdge = min(grid.xz, size - grid.xz);
    float brink = wall ? vColor.r * 4.0 : code == kCliffCode ? 1.0 : min(DistanceToBrink(code, inside), min(toEdge.x, toEdge.y));

    vec2 waver = vec2(textureLod(_NormalMap, plane * 0.07, 0.0).b, textureLod(_NormalMap, plane.yx * 0.05, 0.0).b) - 0.5;
    vec2 wavered = here + (waver * 0.45 + relief.b * 0.35) * min(brink * 3.0, 1.0) * float(!wall);
    vec3 top = Paint(TileOf(GridTopUVForShader, CellAt(wavered)), inside);
    vec2 marks = textureLod(_GroundMarks, grid.xz / size, 0.0).rg;

    float worn = marks.r + relief.b * 0.2 + waver.x * 0.14;
    float lip = 0.1 + relief.b * 0.3;
    float bare = wall ? smoothstep(lip - 0.01, lip + 0.01, brink) : smoothstep(0.675, 0.7, worn);
    vec3 color = mix(top, Paint(wall || code == kCliffCode ? TileOf(GridSideUVForShader, cell) : kPathTile, inside), code == kCliffCode ? 1.0 : bare);

    float wallShade = (1.0 - 0.3 * bare * (1.0 - smoothstep(lip, lip + 0.14, brink))) * mix(0.72, 1.0, smoothstep(0.15, 0.8, grid.y));
    float verge = 1.0 - smoothstep(0.0, 0.05, abs(worn - 0.69));
    float rim = 1.0 - smoothstep(0.05, 0.09, brink - relief.b * 0.1);
    float topShade = (1.0 - 0.13 * verge + 0.13 * rim) * (0.45 + 0.55 * marks.g) * min(0.86 + 0.07 * grid.y, 1.05);
    topShade *= mix(0.62, 1.0, smoothstep(0.008, 0.02, brink));
    return color * (wall ? wallShade : topShade) * (1.0 + waver.y * 0.14);
}
#endif

void main() {
    vec3 normal = normalize(vNormal);
#ifdef WALLS
    const bool wall = true;
#else
    bool wall = normal.y < 0.3;
#endif
    vec3 grid = vWorld / _GridSize;
    vec2 plane = wall ? vec2(grid.x + grid.z, grid.y) : grid.xz;
    vec3 relief = textureLod(_NormalMap, plane * 0.27, 0.0).rgb - 0.5;
#if defined(BAKE)
    oColor = vec4(Ground(normal, wall, grid, plane, relief) / kBakedRange, 1.0);
#else
#ifdef TOPS
    vec3 color = textureLod(_BakedTops, grid.xz / vec2(_MapWidthX, _MapWidthZ), 0.0).rgb * kBakedRange;
#else
    vec3 color = Ground(normal, wall, grid, plane, relief);
#endif
    vec3 bump = wall ? vec3(relief.r * abs(normal.z), relief.g, relief.r * abs(normal.x)) * 0.6 : vec3(relief.r, 0.0, relief.g) * 0.3;
    // Leaning every normal upwards keeps ramps from glaring and walls from going black.
    Finish(color * Light(normalize(normal + bump + vec3(0.0, wall ? 0.15 : 1.0, 0.0))), 1.0);
#endif
}
