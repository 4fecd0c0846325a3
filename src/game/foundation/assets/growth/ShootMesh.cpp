/*
 * Builds a shoot's skin as a tube of rings strung along a path, then adds its spines. PlanRings
 * sets the rings as shares from 0 to 1, and MakeShootMesh joins each to the one before. A share is
 * used twice: as it is, to read the radius, and through Lengthwise, to find the place on the path.
 * AddSpines does the same, which keeps the needles' feet at the skin.
 */
#include "game/foundation/assets/growth/ShootMesh.h"

#include <cmath>

namespace game {
namespace {

using engine::Color;
using engine::Mesh;
using engine::Vec3;

constexpr float kNodeHalfLength = 0.1F; ///< As a share of the distance between nodes.
constexpr float kNodeSwelling = 1.22F;
constexpr float kFurrowRadius = 0.76F;
constexpr float kFurrowShade = 0.68F;
constexpr float kWidestOpenEnd = 0.035F;

struct Ring {
    float along = 0;
    float swelling = 1;
    bool isNode = false;
};

float Share(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// A shoot whose radius ends at nothing is domed: its rings crowd toward the tip, where the outline turns fastest.
float Lengthwise(const Shoot& shoot, float along)
{
    if (shoot.radius.values.back() > 0)
        return along;
    // With radii of 1 and 0, the ring at 0.5 has half the radius and stands at 0.71 of the length.
    if (shoot.radius.values.front() > 0)
        return std::sin(along * engine::kPi / 2);
    // Both ends close, so rings crowd at both: 0.25 becomes 0.15, and 0.75 becomes 0.85.
    return (1 - std::cos(along * engine::kPi)) / 2;
}

std::vector<Ring> PlanRings(const Shoot& shoot)
{
    std::vector<Ring> rings;
    for (int i = 0; i <= shoot.segments; ++i)
        rings.push_back({Share(i, shoot.segments)});
    for (int i = 1; i <= shoot.nodes; ++i) {
        const float node = Share(i, shoot.nodes + 1);
        const float half = kNodeHalfLength * Share(1, shoot.nodes + 1);
        // With 4 nodes the first is at 0.2 and `half` is 0.02, so rings from 0.18 to 0.22 give way
        // to its own three. The end rings at 0 and 1 are out of reach.
        std::erase_if(rings, [&](const Ring& ring) { return std::abs(ring.along - node) <= half; });
        rings.insert(rings.end(), {{node - half}, {node, kNodeSwelling, true}, {node + half}});
    }
    std::ranges::sort(rings, {}, &Ring::along);
    // A wide end is closed by a narrower ring and one shrunk to a point. They are added after the
    // sort, which could swap rings that all lie at 1.
    if (shoot.radius.values.back() > kWidestOpenEnd)
        rings.insert(rings.end(), {{1, 0.85F, shoot.nodes > 0}, {1, 0, shoot.nodes > 0}});
    return rings;
}

Vec3 Outward(const Shoot& shoot, float turns)
{
    return {std::cos(turns * 2 * engine::kPi), std::sin(turns * 2 * engine::kPi) * shoot.flatten, 0};
}

/// Pairs of needles up each rib, or up each side of a shoot without ribs.
void AddSpines(Mesh& mesh, const Shoot& shoot, const ShootPath& path)
{
    const int lines = shoot.ribs > 0 ? shoot.ribs : shoot.sides;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < shoot.spines; ++i) {
            // Odd lines sit half a step higher: with 4 spines, even lines start at 0.1 and 0.31,
            // odd ones at 0.21.
            const float along = glm::mix(0.1F, 0.95F, Share(i * 2 + line % 2, shoot.spines * 2));
            const Sprout joint = path.At(Lengthwise(shoot, along));
            const Vec3 out = Outward(shoot, Share(line, lines));
            const Vec3 foot = out * shoot.radius.At(along) * 0.97F;
            const Vec3 direction = glm::normalize(out);
            const Vec3 aside = glm::cross(direction, engine::kForward);
            const Vec3 girth = engine::kForward * shoot.spineLength * 0.2F;
            for (const float lean : {-0.6F, 0.6F}) {
                const Vec3 tip =
                    foot + (direction + aside * lean + engine::kForward * along * 0.6F) * shoot.spineLength;
                for (const Vec3& corner : {foot - girth, foot + girth, tip}) {
                    mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
                    mesh.vertices.push_back({joint.ToPlant(corner), joint.rotation * direction, shoot.accent});
                }
                // The second needle mirrors the first, so its corners would run the other way
                // round without this swap.
                if (lean > 0)
                    std::swap(mesh.indices.back(), mesh.indices[mesh.indices.size() - 2]);
            }
        }
    }
}

} // namespace

Mesh MakeShootMesh(const Shoot& shoot, const ShootPath& path, Color color)
{
    const int sides = shoot.ribs > 0 ? shoot.ribs * 2 : shoot.sides;
    Mesh mesh;
    for (const Ring& ring : PlanRings(shoot)) {
        const Sprout joint = path.At(Lengthwise(shoot, ring.along));
        // The smooth curve can dip below 0: radii of 1, 0, 0 give -0.06 at 0.75, which would turn
        // the ring inside out.
        const float radius = std::max(shoot.radius.At(ring.along), 0.0F) * ring.swelling;
        const Color tone =
            ring.isNode ? shoot.accent : Mix(color, shoot.tipColor.value_or(color), ring.along * ring.along);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int side = 0; side < sides; ++side) {
            const bool furrow = shoot.ribs > 0 && side % 2 == 1;
            const Vec3 point = Outward(shoot, Share(side, sides)) * radius * (furrow ? kFurrowRadius : 1);
            mesh.vertices.push_back({joint.ToPlant(point), {}, furrow ? tone.Shaded(kFurrowShade) : tone});
            if (first == 0)
                continue;
            const std::uint32_t here = first + side;
            // Wraps round to close the ring: with 4 sides, the last side of the second ring joins
            // 7 to 4.
            const std::uint32_t next = first + (side + 1) % sides;
            mesh.indices.insert(mesh.indices.end(), {here - sides, next - sides, next, here - sides, next, here});
        }
    }
    // Spines bring their own normals, so they are added after the smoothing.
    mesh.SmoothNormals();
    AddSpines(mesh, shoot, path);
    return mesh;
}

} // namespace game
