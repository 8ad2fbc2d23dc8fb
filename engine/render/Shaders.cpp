#include "engine/render/Shaders.h"

namespace engine {

std::string ShaderSources::WithHeader(std::initializer_list<const char*> pieces, ShaderDialect dialect) {
    std::string source = dialect == ShaderDialect::Gles30 ? "#version 300 es\n" : "#version 330 core\n";
    source += "precision highp float;\nprecision highp int;\n";
    for (const char* piece : pieces) source += piece;
    return source;
}

// Instances carry their world matrix in attributes 2..5, their albedo in 6 and their emission in 7;
// vertices their position, normal and colour in 0, 1 and 8.
// Normals are scaled by 1/scale^2 per axis, which equals the inverse transpose for rotation-and-scale
// matrices without computing an inverse.
const char* const ShaderSources::kMeshInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aTint;
layout(location = 7) in vec4 aEmission;
layout(location = 8) in vec3 aColor;
uniform mat4 uViewProjection;
vec3 WorldNormal() {
    mat3 m = mat3(aModel);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    return m * (aNormal / max(scale2, vec3(1e-8)));
}
)";

// Lambert key light with a soft wrap, hemisphere ambient, up to eight point lights with a smooth
// range falloff and a saturating sum, and a little specular from the key light.
const char* const ShaderSources::kLighting = R"(
uniform vec3 uAmbient;
uniform vec3 uKeyDirection;
uniform vec3 uKeyColor;
uniform vec3 uCameraPosition;
// POINT_LIGHTS is the program's own: software GL runs a loop as far as its bound on every pixel
// whatever a uniform count says, so a draw lit by fewer lights takes a program built for that many.
#ifndef POINT_LIGHTS
#define POINT_LIGHTS 8
#endif
uniform vec4 uPointPositionInverseRange[8];  // w: 1 / range; unused ones add nothing (no colour)
uniform vec3 uPointColor[8];
vec3 Shade(vec3 albedo, vec3 n, vec3 worldPosition) {
    vec3 toLight = -uKeyDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 toEye = normalize(uCameraPosition - worldPosition);
    vec3 halfway = normalize(toLight + toEye);
    // To the 32nd power by squaring: pow's exp and log cost several times as much per pixel.
    float specular = max(dot(n, halfway), 0.0);
    specular *= specular;
    specular *= specular;
    specular *= specular;
    specular *= specular;
    specular *= specular;
    specular *= 0.15;
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    vec3 light = ambient + uKeyColor * diffuse;
    vec3 torch = vec3(0.0);
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        // One inverse square root gives both the distance and the direction.
        vec3 d = uPointPositionInverseRange[i].xyz - worldPosition;
        float squared = max(dot(d, d), 1e-8);
        float inverse = inversesqrt(squared);
        float fall = clamp(1.0 - squared * inverse * uPointPositionInverseRange[i].w, 0.0, 1.0);
        fall *= fall;
        torch += uPointColor[i] * max(dot(n, d) * inverse, 0.0) * fall;
    }
    // Point light saturates instead of adding without end: however many torches reach a surface, it is
    // warmed, never burnt to white, so a lit surface keeps its own colour.
    light += torch / (vec3(1.0) + torch);
    return albedo * light + uKeyColor * specular;
}
)";

// The colours are the same over a triangle, so they are not interpolated. The world position is not
// passed on: the fragment stage finds it from its own window position and depth. In software GL every
// value passed between the stages is set-up work per triangle on the one drawing thread, while the
// fragments spread over every core.
const char* const ShaderSources::kMeshVertex = R"(
out vec3 vNormal;
flat out vec4 vTint;
flat out vec3 vEmission;
void main() {
    vTint = aTint * vec4(aColor, 1.0);
    vEmission = aEmission.rgb;
    vec4 world = aModel * vec4(aPosition, 1.0);
    vNormal = WorldNormal();
    gl_Position = uViewProjection * world;
}
)";

const char* const ShaderSources::kMeshFragment = R"(
in vec3 vNormal;
flat in vec4 vTint;
flat in vec3 vEmission;
uniform int uUnlit;
uniform mat4 uInverseViewProjection;
uniform vec2 uViewportSize;
layout(location = 0) out vec4 oColor;
vec3 WorldPosition() {
    vec4 clip = vec4(gl_FragCoord.xy / uViewportSize * 2.0 - 1.0, gl_FragCoord.z * 2.0 - 1.0, 1.0);
    vec4 world = uInverseViewProjection * clip;
    return world.xyz / world.w;
}
void main() {
    vec3 color = uUnlit != 0 ? vTint.rgb : Shade(vTint.rgb, normalize(vNormal), WorldPosition());
    oColor = vec4(color + vEmission, vTint.a);
}
)";

// A slab grid's quad: its four corners come from uniforms, so it needs no buffer of its own. The
// quad lies in the plane of the tops, so its interpolated world position is where each pixel's view
// ray meets that plane: no per-pixel matrix work in the fragment stage.
const char* const ShaderSources::kSlabGridVertex = R"(
uniform mat4 uViewProjection;
uniform vec3 uCorners[4];
out vec3 vTop;
void main() {
    vTop = uCorners[gl_VertexID];
    gl_Position = uViewProjection * vec4(vTop, 1.0);
}
)";

// Each pixel of the grid's quad lands on the plane of the tops. Inside a slab's top it is that top;
// in a gap between slabs its view ray goes on down and meets the side of one of the few slabs it can
// reach that deep (this cell's own, or the neighbours it heads for), or a solid cell, or nothing: the
// last two are left to whatever else is drawn there. Each face is lit like a mesh's.
const char* const ShaderSources::kSlabGridFragment = R"(
in vec3 vTop;
uniform sampler2D uCells;
uniform ivec2 uCellCount;
uniform vec3 uFirstTop;
uniform vec2 uPitch;
uniform vec2 uHalfSize;
uniform float uDepth;
layout(location = 0) out vec4 oColor;
vec4 Cell(ivec2 cell) {
    if (cell.x < 0 || cell.y < 0 || cell.x >= uCellCount.x || cell.y >= uCellCount.y) return vec4(0.0);
    return texelFetch(uCells, cell, 0);
}
// How far along the ray from `origin` it enters the box around `centre`, or -1 if it does not; the
// face it enters by in `normal`.
float Enter(vec3 centre, vec3 halfSize, vec3 origin, vec3 inverseRay, vec3 ray, out vec3 normal) {
    vec3 a = (centre - halfSize - origin) * inverseRay;
    vec3 b = (centre + halfSize - origin) * inverseRay;
    vec3 near = min(a, b);
    vec3 far = max(a, b);
    float enter = max(max(near.x, near.y), near.z);
    float leave = min(min(far.x, far.y), far.z);
    if (enter > leave || leave < 0.0) return -1.0;
    normal = enter == near.x ? vec3(-sign(ray.x), 0.0, 0.0) : enter == near.y ? vec3(0.0, -sign(ray.y), 0.0) : vec3(0.0, 0.0, -1.0);
    return max(enter, 0.0);
}
void main() {
    vec3 top = vTop;
    vec3 ray = normalize(top - uCameraPosition);
    // No component exactly zero, so its inverse stays finite.
    ray = mix(ray, vec3(1e-6), equal(ray, vec3(0.0)));
    vec2 grid = (top.xy - uFirstTop.xy) / uPitch;
    ivec2 cell = ivec2(floor(grid + 0.5));
    vec2 offset = abs(top.xy - (uFirstTop.xy + vec2(cell) * uPitch));
    vec4 albedo = Cell(cell);
    vec3 normal = vec3(0.0, 0.0, -1.0);
    vec3 surface = top;
    ivec2 shown = cell;
    if (albedo.a < 0.75 || offset.x > uHalfSize.x || offset.y > uHalfSize.y) {
        vec3 inverseRay = 1.0 / ray;
        ivec2 towards = ivec2(sign(ray.xy / uPitch));
        ivec2 candidates[4] = ivec2[4](cell, cell + ivec2(towards.x, 0), cell + ivec2(0, towards.y), cell + towards);
        float nearest = 1e9;
        float nearestKind = 0.0;
        for (int i = 0; i < 4; ++i) {
            vec4 c = Cell(candidates[i]);
            if (c.a < 0.25) continue;
            bool slab = c.a > 0.75;
            vec3 centre = vec3(uFirstTop.xy + vec2(candidates[i]) * uPitch, uFirstTop.z + uDepth * 0.5);
            vec3 halfSize = vec3(slab ? uHalfSize : abs(uPitch) * 0.5, uDepth * 0.5);
            vec3 faceNormal;
            float t = Enter(centre, halfSize, top, inverseRay, ray, faceNormal);
            if (t < 0.0 || t >= nearest) continue;
            nearest = t;
            nearestKind = c.a;
            albedo = c;
            normal = faceNormal;
            shown = candidates[i];
        }
        if (nearestKind < 0.75) discard;
        surface = top + ray * nearest;
    }
    vec3 emission = texelFetch(uCells, ivec2(shown.x, shown.y + uCellCount.y), 0).rgb;
    oColor = vec4(Shade(albedo.rgb, normal, surface) + emission, 1.0);
}
)";

// Camera-facing quads: attribute 0 is the quad corner, 2 and 3 the instance's position, size and colour.
const char* const ShaderSources::kParticleVertex = R"(
layout(location = 0) in vec3 aCorner;
layout(location = 2) in vec4 aPositionSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aPositionSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aPositionSize.w;
    vCorner = aCorner.xy;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Premultiplied colour: the soft edge scales colour and alpha alike.
const char* const ShaderSources::kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 oColor;
void main() {
    float r = length(vCorner) * 2.0;
    float edge = 1.0 - smoothstep(0.55, 1.0, r);
    if (edge * max(vColor.a, max(vColor.r, max(vColor.g, vColor.b))) <= 0.003) discard;
    oColor = vColor * edge;
}
)";

}  // namespace engine
