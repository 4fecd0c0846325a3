/*
 * Builds the vertex and fragment text for each Shader value by joining GLSL pieces in SourceOf.
 * GLSL wants a name declared before it is used, so the order of joining matters: OverArea puts the
 * common inputs in front, and LitBy adds the lamp count, the shadows and the daylight ahead of the
 * lighting. The surface stage stores colour, normal and distance, and the later stages that cover
 * an area read them back, finding a pixel's place in the world as uEye plus RayAt times the stored
 * distance. A uniform name such as uSource stands for a different texture from stage to stage, so
 * whoever draws must bind what that stage reads.
 */
#include "engine/render/pipeline/Shaders.h"

#include <algorithm>

namespace engine {

namespace {

// Vertex stages.

constexpr const char* kAreaVertex = R"(
layout(location = 0) in vec2 aPosition;
out vec2 vClip;
void main() { vClip = aPosition; gl_Position = vec4(aPosition, 1.0, 1.0); }
)";

// Reads nothing but the position, at the same location as in kMeshVertex, which is enough both for
// depth alone and for flat silhouettes.
constexpr const char* kPositionVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uToClip;
void main() { gl_Position = uToClip * vec4(aPosition, 1.0); }
)";

/// Opaque surfaces pass on no alpha: the software driver sets up every value that it interpolates, for each triangle.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip, uNormalToWorld;
uniform vec4 uTint;
uniform vec3 uFinish; // emission, two-sided, plain
out vec3 vNormal;
out COLOR vColor;
void main()
{
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vNormal = mat3(uNormalToWorld) * aNormal.xyz;
    vColor = COLOR(mix(aColor, vec4(1.0), uFinish.z) * uTint);
}
)";

// The third part of aCornerAndShape is a shape number from 0 to 3. It is interpolated like the
// corner, so a sprite's vertices must agree on it or kSprite would pick different shapes across
// one sprite.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aCornerAndShape;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
out vec3 vCornerAndShape;
out vec4 vColor;
void main() { gl_Position = uToClip * vec4(aPosition, 1.0); vCornerAndShape = aCornerAndShape; vColor = aColor; }
)";

// Pieces that fragment stages share. Light is added up in squared colours, which is close enough to linear.

constexpr const char* kArea = R"(
in vec2 vClip;
out vec4 oColor;
uniform sampler2D uAlbedo, uNormals, uDistances, uSource;
uniform vec3 uEye, uRight, uUp, uForward;
uniform vec2 uPixel;
// Pictures that share layers each draw on a part of them from the lower left corner: of their own size, and of half of
// it for the contact shade. On its own layers a picture fills them.
uniform vec2 uSize, uShadeSize, uFill;
vec2 Here() { return vClip * 0.5 + 0.5; }
vec3 RayAt(vec2 clip) { return uForward + uRight * clip.x + uUp * clip.y; }
)";

// Sunlit gives the lit share, from 0 to 1, as the mean of four comparisons around the point. It
// never divides by w, so uToShadowMap must be affine and lead straight to texture coordinates and
// depth. Odd and even pixels shift their taps by plus or minus half of uShadowFilter.y, which
// spreads the steps of the filter over a block of two by two. Depth is held at 1 so that points
// past the map's far end do not compare as deeper than everything stored.
constexpr const char* kShadows = R"(
uniform sampler2DShadow uShadowMap;
uniform mat4 uToShadowMap;
uniform vec3 uShadowFilter; // the taps' spread, their shift from pixel to pixel, a texel in world units
float Sunlit(vec3 world, float softness)
{
    vec3 at = (uToShadowMap * vec4(world, 1.0)).xyz;
    at.xy += (vec2(ivec2(gl_FragCoord.xy) & 1) - 0.5) * uShadowFilter.y * softness;
    at.z = min(at.z, 1.0);
    float d = uShadowFilter.x * softness;
    return 0.25 * (texture(uShadowMap, at + vec3(d, d, 0)) + texture(uShadowMap, at + vec3(-d, d, 0))
                 + texture(uShadowMap, at + vec3(d, -d, 0)) + texture(uShadowMap, at + vec3(-d, -d, 0)));
}
)";

constexpr const char* kDaylight = R"(
uniform vec3 uToSun, uSun, uSky, uGround;
vec3 Ambient(vec3 normal)
{
    // Brighter on the sun's side, so that two shaded walls still differ.
    return mix(uGround, uSky, normal.y * 0.5 + 0.5) * (1.0 + 0.14 * dot(normal.xz, uToSun.xz));
}
vec3 Display(vec3 light)
{
    vec3 excess = max(light - 0.8, 0.0);
    return sqrt(min(light, 0.8) + excess / (1.0 + excess * 4.0));
}
)";

// Fragment stages.

constexpr const char* kSurfaceOutputs = R"(
layout(location = 0) out vec4 oAlbedo;
layout(location = 1) out vec4 oNormal;
layout(location = 2) out float oDistance;
)";

// Normals are packed from -1..1 into 0..1, and the reading stages undo this with * 2.0 - 1.0, so
// both sides must change together. Back faces are flipped to face the viewer. The spare alphas
// carry emission beside the colour and the two-sided flag beside the normal. For a perspective
// view, 1 / gl_FragCoord.w is the depth along the view's forward axis, not the length of the ray,
// which is why it multiplies the unnormalized RayAt.
constexpr const char* kSurface = R"(
in vec3 vNormal;
in vec3 vColor;
uniform vec3 uFinish;
void main()
{
    oAlbedo = vec4(vColor.rgb, uFinish.x);
    oNormal = vec4(normalize(vNormal) * (gl_FrontFacing ? 0.5 : -0.5) + 0.5, uFinish.y);
    oDistance = 1.0 / gl_FragCoord.w;
}
)";

constexpr const char* kOcclusion = R"(
uniform vec3 uReach; // in world units, in pixels at a distance of one, in pixels at most
float Tap(vec2 offset, ivec2 pixel, vec3 point, vec3 normal, float reach)
{
    ivec2 at = clamp(pixel + ivec2(offset), ivec2(0), ivec2(uSize) - 1);
    vec3 way = RayAt((vec2(at) + 0.5) * uPixel * 2.0 - 1.0) * texelFetch(uDistances, at, 0).r - point;
    float squared = dot(way, way) / (reach * reach);
    float rise = dot(way, normal) / reach * inversesqrt(squared + 0.003);
    return max(rise - 0.12, 0.0) * max(1.0 - squared * 0.25, 0.0);
}
void main()
{
    ivec2 cell = ivec2(gl_FragCoord.xy), pixel = cell * 2;
    float distance = texelFetch(uDistances, pixel, 0).r;
    vec3 normal = texelFetch(uNormals, pixel, 0).xyz * 2.0 - 1.0;
    vec3 point = RayAt((vec2(pixel) + 0.5) * uPixel * 2.0 - 1.0) * distance;
    float pixels = min(uReach.y / distance, uReach.z);
    float reach = uReach.x * pixels * distance / uReach.y;

    // Each cell of a block of sixteen looks its own way; the blur then averages the block.
    float turn = float((cell.x & 3) + (cell.y & 3) * 4);
    vec2 a = vec2(cos(turn * 2.39996), sin(turn * 2.39996)) * pixels, b = vec2(-a.y, a.x);
    float near = fract(turn * 0.4375) * 0.5;
    float sum = Tap(a * (0.1 + near), pixel, point, normal, reach) + Tap(-a * (0.1 + near), pixel, point, normal, reach)
              + Tap(b * (1.0 - near), pixel, point, normal, reach) + Tap(-b * (1.0 - near), pixel, point, normal, reach);
    oColor = vec4(1.0 - sum * 0.55);
}
)";

// Four taps on texel corners, each averaging four texels by linear filtering, cover a block of
// four by four, so each of the sixteen directions of kOcclusion counts once. The block is off
// centre: cell 3 averages cells 1 to 4, which looked at pixels 2, 4, 6 and 8, around pixel 5.
// kLighting makes up for that by reading at (5.5 + 1.5) / 2 = 3.5, the middle of cell 3. Change
// the block, the pattern or that offset only together.
constexpr const char* kBlur = R"(
void main()
{
    vec2 texel = 1.0 / vec2(textureSize(uSource, 0)), at = (gl_FragCoord.xy + 0.5) * texel;
    vec2 last = (uShadeSize - 0.5) * texel;
    oColor = 0.25 * (texture(uSource, min(at, last)) + texture(uSource, min(at - vec2(2, 0) * texel, last))
                   + texture(uSource, min(at - vec2(0, 2) * texel, last)) + texture(uSource, min(at - 2.0 * texel, last)));
}
)";

// Brightest a little above the middle, at 1.02 times the colour, and falling off faster in green
// and blue than in red, so the corners turn warmer. The grain, at most half of one 255th either
// way, breaks up the bands that so slow a gradient would show in eight bits.
constexpr const char* kBackdrop = R"(
uniform vec4 uColor;
void main()
{
    vec2 fromGlow = vClip - vec2(0.0, 0.25);
    float away = dot(fromGlow, fromGlow);
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    vec3 color = uColor.rgb * (1.02 - away * vec3(0.022, 0.034, 0.04)) + grain / 255.0;
    oColor = vec4(color, 1.0) * uColor.a;
}
)";

// Finds where the pixel's ray meets the level plane at uHeight: an eye 10 above it and a ray
// falling 0.5 per unit give a distance of 20. Rays that are level or rise are treated as falling
// by 0.001, which avoids a division by zero and puts them very far off. With the eye below the
// plane the distance is negative, and step leaves nothing. The softness of 3 spreads the taps
// three times as wide as in kLighting.
constexpr const char* kGroundShadow = R"(
uniform vec4 uColor;
uniform float uHeight;
void main()
{
    vec3 ray = RayAt(vClip);
    float distance = (uHeight - uEye.y) / min(ray.y, -0.001);
    oColor = vec4(uColor.rgb, 1.0) * uColor.a * (1.0 - Sunlit(uEye + ray * distance, 3.0)) * step(0.0, distance);
}
)";

constexpr const char* kLighting = R"(
#if LAMPS > 0
uniform vec4 uLampPlaces[LAMPS];     // position, one over the range squared
uniform vec4 uLampColors[LAMPS];
uniform vec4 uLampBeams[LAMPS];      // the beam is dot(xyz, way) + w, clamped
#endif
vec3 Lamp(vec4 place, vec4 color, vec4 beam, vec3 world, vec3 normal, float thin)
{
    vec3 way = place.xyz - world;
    float squared = dot(way, way);
    way *= inversesqrt(squared + 0.0001);
    float fade = max(1.0 - squared * place.w, 0.0);
    float facing = dot(normal, way);
    facing = clamp(max(facing, -facing * thin) * 0.75 + 0.25, 0.0, 1.0);
    return color.rgb * (fade * fade * fade * facing * clamp(dot(beam.xyz, way) + beam.w, 0.0, 1.0));
}
#define LAMP(i) Lamp(uLampPlaces[i], uLampColors[i], uLampBeams[i], world, normal, thin)
#define THREE(i) LAMP(i) + LAMP(i + 1) + LAMP(i + 2)
void main()
{
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 albedo = texelFetch(uAlbedo, pixel, 0), stored = texelFetch(uNormals, pixel, 0);
    vec3 normal = stored.xyz * 2.0 - 1.0, ray = RayAt(vClip);
    vec3 world = uEye + ray * texelFetch(uDistances, pixel, 0).r;
    vec3 color = albedo.rgb * albedo.rgb;
    float thin = stored.a * 0.55;

    float facing = dot(normal, uToSun);
    float sunlit = Sunlit(world + normal * (facing < 0.0 && thin > 0.0 ? -1.5 : 1.5) * uShadowFilter.z, 1.0);
    // Leaves and cloth glow when the sun is behind them, in a deeper shade of their colour.
    vec3 sun = uSun * sunlit * (sqrt(max(facing, 0.0)) * 0.3 + max(facing, 0.0) * 0.7
                                + max(-facing, 0.0) * thin * (0.6 + color));

    // Corners take on the colour of what they are made of, in place of going grey.
    float open = texture(uSource, min((gl_FragCoord.xy + 1.5) * 0.5, uShadeSize - 0.5) / vec2(textureSize(uSource, 0))).r;
    vec3 occlusion = mix(0.24 + color * 0.3, vec3(1.0), open);

    vec3 lamps = vec3(0.0);
#if LAMPS == 1
    lamps = LAMP(0);
#elif LAMPS >= 3
    lamps = THREE(0);
#endif
#if LAMPS > 3
    lamps += THREE(3);
#endif
#if LAMPS > 6
    lamps += THREE(6);
#endif
#if LAMPS > 9
    lamps += THREE(9);
#endif
#if LAMPS > 12
    for (int i = 12; i < LAMPS && uLampPlaces[i].w > 0.0; i += 3)
        lamps += THREE(i);
#endif
    vec3 light = (Ambient(normal) + lamps) * occlusion + sun * (0.6 + 0.4 * open);

    // A faint sheen rounds off cushions, pots and leaves.
    float gloss = max(dot(normal, normalize(uToSun - normalize(ray))), 0.0);
    gloss *= gloss; gloss *= gloss; gloss *= gloss; gloss *= gloss;
    vec3 lit = color * light + uSun * (gloss * sunlit * 0.05);
    oColor = vec4(Display(mix(lit, color * 1.25, albedo.a)), 1.0);
}
)";

// uToPatch takes the world to a box from -1 to 1 on each axis. Screened cuts the line from source
// to point, running from 0 to 1, with each screen's three pairs of planes; it is hidden if the
// latest entry comes before the earliest exit within that stretch. Tiny steps become 1e-6 so that
// nothing divides by zero. `inside` is the distance to the rim in the units of uShape: with halves
// of 4 and 2, a point at x 0.9 and z 0 gets 0.5 - 0.1 = 0.4, which is the 0.1 left of 4.
constexpr const char* kPatch = R"(
uniform mat4 uToPatch;
uniform vec4 uColor;
uniform vec3 uShape; // half the width, half the depth, 1 for a disc
uniform vec3 uPatchCenter;
uniform float uStriped; // 1 for diagonal stripes across the fill
uniform vec4 uScreens[12]; // three rows of each one's matrix to the cube between -1 and 1
uniform float uScreenCount;

// Whether the line from the source to the point passes through one of the screens.
bool Screened(vec3 point)
{
    for (int screen = 0; screen < 4; ++screen) {
        if (float(screen) >= uScreenCount)
            break;
        mat3x4 rows = mat3x4(uScreens[3 * screen], uScreens[3 * screen + 1], uScreens[3 * screen + 2]);
        vec3 from = vec4(uPatchCenter, 1.0) * rows, way = vec4(point, 1.0) * rows - from;
        way = mix(way, vec3(1e-6), lessThan(abs(way), vec3(1e-6)));
        vec3 near = (-sign(way) - from) / way, far = (sign(way) - from) / way;
        float enter = max(max(near.x, near.y), near.z), leave = min(min(far.x, far.y), far.z);
        if (enter <= leave && enter <= 1.0 && leave >= 0.0)
            return true;
    }
    return false;
}

void main()
{
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec3 world = uEye + RayAt(vClip) * texelFetch(uDistances, pixel, 0).r;
    if (Screened(world))
        discard;
    vec3 at = (uToPatch * vec4(world, 1.0)).xyz;
    float narrow = min(uShape.x, uShape.y), corner = min(0.5, narrow);
    vec2 beyond = (abs(at.xz) - 1.0) * uShape.xy + corner;
    float inBox = corner - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float inside = mix(inBox, (1.0 - length(at.xz)) * narrow, uShape.z);

    // Strongest along the rim, which marks the limit exactly, and on what faces the projector.
    float rim = 1.0 - smoothstep(0.1, 0.2, inside), glow = 1.0 - smoothstep(0.0, 1.4, inside);
    // Stripes a unit apart in the world, soft-edged so that they do not shimmer; the rim stays whole.
    float band = abs(fract(dot(world.xz, vec2(0.7071))) - 0.5) * 2.0;
    float fill = mix(0.7, 0.25 + 0.75 * smoothstep(0.35, 0.65, band), uStriped);
    vec3 up = vec3(uToPatch[0].y, uToPatch[1].y, uToPatch[2].y), axis = normalize(up);
    float facing = abs(dot(texelFetch(uNormals, pixel, 0).xyz * 2.0 - 1.0, axis));
    // Sharp at its foot, and fading out over the last unit below its top, so that what rises through the top of the
    // box shows no line across it.
    float under = (1.0 - at.y) / length(up);
    float alpha = min(uColor.a * (fill + 0.4 * glow + 0.6 * rim) * smoothstep(0.0, 0.08, inside)
                      * (0.3 + 0.7 * facing) * step(-1.0, at.y) * smoothstep(0.0, 1.0, under), 1.0);
    // It tints what it falls on rather than painting over it, so that a table or a desk standing in it keeps its own
    // colours and edges and is never lost in the floor: the picture is multiplied by a factor that goes from 1 toward
    // the colour, most of all along the rim. Blended as the picture times (colour + 1 - alpha).
    oColor = vec4(uColor.rgb, 1.0) * alpha;
}
)";

constexpr const char* kSeeThrough = R"(
in vec3 vNormal;
in vec4 vColor;
out vec4 oColor;
uniform vec3 uFinish, uForward;
void main()
{
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 light = Ambient(normal) + uSun * (0.25 + 0.6 * max(dot(normal, uToSun), 0.0));
    // Denser where it turns away, which gives glass its shape.
    float edge = 1.0 - abs(dot(normal, uForward));
    float alpha = vColor.a * (1.0 + edge * edge * edge * 1.5 * (1.0 - vColor.a));
    oColor = vec4(Display(vColor.rgb * vColor.rgb * mix(light, vec3(1.25), uFinish.x)), 1.0) * alpha;
}
)";

// All four shapes are worked out and the nearest to the shape number is kept: 0 a soft spot, 1 a
// disc, 2 a four-pointed star, 3 a halo. For 2 the distances are 2, 1, 0 and 1, so `chosen` is (0,
// 0, 1, 0). The corners run to plus and minus 1, where the shapes have faded out.
constexpr const char* kSprite = R"(
in vec3 vCornerAndShape;
in vec4 vColor;
out vec4 oColor;
void main()
{
    vec2 at = abs(vCornerAndShape.xy);
    float away = length(at), soft = max(1.0 - away * away, 0.0);
    float star = smoothstep(1.0, 0.85, sqrt(at.x) + sqrt(at.y)) + soft * soft * soft * 0.35;
    vec4 shapes = vec4(soft * soft, smoothstep(1.0, 0.75, away), min(star, 1.0), soft * soft * soft);
    vec4 chosen = step(abs(vec4(0, 1, 2, 3) - vCornerAndShape.z), vec4(0.5));
    // A halo adds light more than it hides.
    oColor = vec4(vColor.rgb, 1.0 - chosen.w * 0.5) * vColor.a * dot(shapes, chosen);
}
)";

// Each silhouette's alpha tells the order in which it was drawn, the larger first, in steps of one 255th below 1: a
// line goes round each, smoothed as the silhouettes are sampled, and also, darker, over the silhouette that a later one
// meets or lies in, as the texels themselves tell.
constexpr const char* kOutline = R"(
uniform float uWidth;
// The silhouettes' layer starts at the picture's corner, and may cover less of it: so many times its width and height.
uniform vec2 uCovered;
const float kLeast = 0.5 / 255.0;
vec4 Fetched(vec2 pixels)
{
    ivec2 most = textureSize(uSource, 0) - 1;
    return texelFetch(uSource, clamp(ivec2(floor(gl_FragCoord.xy + pixels)), ivec2(0), most), 0);
}
vec4 Near(vec2 pixels)
{
    return texture(uSource, (Here() + pixels * uPixel) * uCovered);
}
void main()
{
    const vec2 kWays[8] = vec2[8](vec2(1.0, 0.0), vec2(0.866, 0.5), vec2(0.5, 0.866), vec2(0.0, 1.0),
                                  vec2(-0.5, 0.866), vec2(-0.866, 0.5), vec2(0.35, 0.35), vec2(-0.35, 0.35));
    float here = Fetched(vec2(0.0)).a;
    vec4 near = vec4(0.0);
    vec4 over = vec4(0.0);
    for (int way = 0; way < 16; ++way) {
        vec2 offset = kWays[way / 2] * (way % 2 == 0 ? uWidth : -uWidth);
        near = max(near, Near(offset));
        vec4 there = Fetched(offset);
        over = max(over, vec4(there.rgb * 0.55, 1.0) * step(here + kLeast, there.a));
    }
    oColor = max(near * (1.0 - 0.92 * step(kLeast, here)), over * step(kLeast, here));
}
)";

// The corner taps give the edge's direction, at right angles to the change in brightness. With the
// lower two at 1 and the upper two at 0, `along` is (-2, 0), the slack 0.248, and the quotient is
// clamped to -6, so the taps lie 1.2 and 3 pixels to either side. On an even area `along` is zero
// and the pixel stays as it was. If the wide blend leaves the corners' range of brightness it has
// reached across something else, and the narrow one is taken. At keeps half a pixel inside the
// picture, so that filtering takes in nothing from the rest of the layer.
constexpr const char* kSmoothEdges = R"(
vec4 At(vec2 pixels) { return texture(uSource, clamp(Here() + pixels * uPixel, 0.5 * uPixel, 1.0 - 0.5 * uPixel) * uFill); }
float Luma(vec4 color) { return dot(color.rgb, vec3(0.3, 0.55, 0.15)); }
void main()
{
    // Blends along the edge that the four corners' brightness reveals.
    float a = Luma(At(vec2(-0.5, -0.5))), b = Luma(At(vec2(0.5, -0.5)));
    float c = Luma(At(vec2(-0.5, 0.5))), d = Luma(At(vec2(0.5, 0.5)));
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    float slack = 0.12 * max(abs(along.x), abs(along.y)) + 0.008;
    along = clamp(along / (min(abs(along.x), abs(along.y)) + slack), -6.0, 6.0);
    vec4 narrow = 0.5 * (At(along * 0.2) + At(along * -0.2));
    vec4 wide = 0.5 * narrow + 0.25 * (At(along * 0.5) + At(along * -0.5));
    float luma = Luma(wide);
    oColor = luma < min(min(a, b), min(c, d)) || luma > max(max(a, b), max(c, d)) ? narrow : wide;
}
)";

// The overlay's colours must already be multiplied by their alpha. It is fetched by target pixel
// without scaling, so it must have the target's size.
constexpr const char* kShown = R"(
#ifdef OVERLAID
uniform sampler2D uOverlay;
#endif
vec4 Shown(vec4 picture)
{
#ifdef OVERLAID
    vec4 over = texelFetch(uOverlay, ivec2(gl_FragCoord.xy), 0);
    return over + picture * (1.0 - over.a);
#else
    return picture;
#endif
}
)";

// Pixel for pixel, so it suits only a picture of the target's own size.
constexpr const char* kCopy = "void main() { oColor = Shown(texelFetch(uSource, ivec2(gl_FragCoord.xy), 0)); }";
// Scaled by uFill, as the picture may take up only a part of its layer. At twice the shown size
// each sample falls on the corner between four texels, so linear filtering averages them.
constexpr const char* kStretch = "void main() { oColor = Shown(texture(uSource, Here() * uFill)); }";

ShaderSource OverArea(const std::string& fragment)
{
    // kArea ends with a line break, so a fragment may start with a #define of its own.
    return {kAreaVertex, kArea + fragment};
}

// Needs kDaylight before kLighting, which uses its uniforms and functions as well as Sunlit from
// kShadows.
ShaderSource LitBy(int lamps)
{
    // The line break that opens kShadows is what ends the #define, so that piece must stay right
    // behind the number.
    return OverArea("#define LAMPS " + std::to_string(lamps) + kShadows + kDaylight + kLighting);
}

} // namespace

ShaderSource SourceOf(Shader shader)
{
    using std::string;
    // There is no default, so a compiler can warn when a new Shader has no case here; Copy leaves
    // the switch for the return below.
    switch (shader) {
    case Shader::Clear:
        // Writes the same three outputs as kSurface. The distance goes through int to be spelled
        // as plain digits, so a fraction in kNothingThere would be lost.
        return {kAreaVertex, kSurfaceOutputs + ("void main() { oAlbedo = oNormal = vec4(0); oDistance = float(" +
                                                std::to_string(int(kNothingThere)) + "); }")};
    // The empty main writes no colour; depth is still written.
    case Shader::Caster: return {kPositionVertex, "void main() {}"};
    // COLOR must match the type of vColor in the fragment stage, vec3 here and vec4 for
    // see-through things, or the two stages do not link.
    case Shader::Surface: return {"#define COLOR vec3\n" + string(kMeshVertex), string(kSurfaceOutputs) + kSurface};
    case Shader::Occlusion: return OverArea(kOcclusion);
    case Shader::Blur: return OverArea(kBlur);
    case Shader::Backdrop: return OverArea(kBackdrop);
    case Shader::GroundShadow: return OverArea(string(kShadows) + kGroundShadow);
    case Shader::Unlamped:
    case Shader::OneLamp:
    case Shader::FewLamps:
    case Shader::SixLamps:
    case Shader::NineLamps:
    case Shader::ManyLamps:
    case Shader::MostLamps:
        // The search result is used unchecked, so each of the seven shaders above must have its
        // entry in kLightingShaders, with a lamp count that kLighting can take.
        return LitBy(std::ranges::find(kLightingShaders, shader, &std::pair<Shader, int>::first)->second);
    case Shader::Patch: return OverArea(kPatch);
    case Shader::SeeThrough: return {"#define COLOR vec4\n" + string(kMeshVertex), string(kDaylight) + kSeeThrough};
    case Shader::Sprite: return {kSpriteVertex, kSprite};
    case Shader::Silhouette:
        // Draws uTint as it is, since its alpha carries the drawing order that kOutline compares.
        return {kPositionVertex, "uniform vec4 uTint; out vec4 oColor; void main() { oColor = uTint; }"};
    // Looks uWidth away in sixteen directions, eight and their opposites. Outside the silhouettes
    // the strongest sample becomes the line. Inside, a line appears only where a neighbour's alpha
    // is at least half a step larger: 253/255 beside 254/255 gets one, two equal alphas do not.
    case Shader::Outline: return OverArea(kOutline);
    case Shader::SmoothEdges: return OverArea(kSmoothEdges);
    case Shader::Stretch: return OverArea(kShown + string(kStretch));
    // OVERLAID must be defined ahead of kShown, which decides by it whether the overlay's sampler
    // exists at all.
    case Shader::OverlaidCopy: return OverArea("#define OVERLAID\n" + (kShown + string(kCopy)));
    case Shader::OverlaidStretch: return OverArea("#define OVERLAID\n" + (kShown + string(kStretch)));
    case Shader::Copy: break;
    }
    return OverArea(kShown + string(kCopy));
}

} // namespace engine
