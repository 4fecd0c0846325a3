#include "game/foundation/assets/growth/GrowPlant.h"

#include "game/foundation/assets/growth/BladeMesh.h"
#include "game/foundation/assets/growth/ShootMesh.h"

#include "engine/model/Models.h"

#include <cmath>

namespace game {
namespace {

using engine::AngleAxis;
using engine::kForward;
using engine::kRight;
using engine::kUp;
using engine::Vec3;

// How far copies stray from their bearing's numbers at a jitter of 1.
constexpr float kTurnJitter = 10;
constexpr float kAngleJitter = 6;
constexpr float kScaleJitter = 0.1F;
constexpr float kShadeJitter = 0.07F;
constexpr float kHangJitter = 9;
constexpr float kRollJitter = 16;

constexpr float kFlatLift = 14; ///< Leaflets in two ranks rise into a shallow V.
constexpr float kSoilDepth = 0.03F;

/// The plant as drafts show it, and as it is drawn small: about half as many lines across each leaf and around each
/// stem. Spines and ribs stay, as they are counted.
Blade Coarser(Blade blade)
{
    blade.rows = std::max(2, blade.rows / 2);
    blade.columns = std::max(1, blade.columns / 2);
    return blade;
}

Shoot Coarser(Shoot shoot)
{
    shoot.segments = std::max(1, (shoot.segments + 1) / 2);
    if (shoot.ribs == 0 && shoot.spines == 0)
        shoot.sides = std::max(3, shoot.sides * 2 / 3);
    return shoot;
}

/// A coarse plant grows from the same numbers, so it stands where the fine one does: only the meshes have fewer lines.
class Grower {
public:
    Grower(std::uint64_t seed, bool coarse) : random(seed), coarse(coarse) {}

    void Grow(const Organ& organ, Sprout sprout)
    {
        if (organ.stalk.length > 0)
            sprout = GrowStalk(organ.stalk, sprout);
        if (organ.hang)
            Hang(sprout, organ.hang->At(sprout.youth) + Stray(kHangJitter));
        const engine::Color color = Mix(organ.color, organ.young.value_or(organ.color), sprout.youth * sprout.youth)
                                        .Shaded(1 - kShadeJitter / 2 + Stray(kShadeJitter));
        if (const auto* blade = std::get_if<Blade>(&organ.body)) {
            mesh.Append(MakeBladeMesh(coarse ? Coarser(*blade) : *blade, organ.length, color, random),
                        engine::Compose(sprout.position, sprout.rotation, Vec3(sprout.scale)));
            return;
        }
        const auto& shoot = std::get<Shoot>(organ.body);
        const ShootPath path(shoot, organ.length, sprout, random);
        if (organ.length > 0)
            mesh.Append(MakeShootMesh(coarse ? Coarser(shoot) : shoot, path, color));
        for (const Bearing& bearing : organ.bearings)
            Bear(bearing, path);
    }

    engine::Mesh mesh;

private:
    float Stray(float most) { return random.Range(-most, most); }

    /// Returns the sprout at the stalk's far end.
    Sprout GrowStalk(const Stalk& stalk, const Sprout& sprout)
    {
        const bool slight = stalk.length < 0.3F;
        const Shoot shoot{.radius = {{stalk.radius * 1.25F, stalk.radius * 0.75F}},
                          .segments = slight ? 1 : 4,
                          .sides = stalk.radius < 0.025F ? 3 : 5,
                          .bend = stalk.bend};
        const ShootPath path(shoot, stalk.length, sprout, random);
        mesh.Append(MakeShootMesh(coarse ? Coarser(shoot) : shoot, path, stalk.color));
        return path.At(1);
    }

    /// Leaves turn their faces to the light: up, and away from the middle of the plant.
    void Hang(Sprout& sprout, float pitch)
    {
        const Vec3 away = engine::NormalizedOrZero(Vec3(sprout.position.x, 0, sprout.position.z));
        const Vec3 heading = sprout.Heading() + away * 0.7F;
        sprout.rotation =
            engine::FromEuler({pitch, glm::degrees(std::atan2(heading.x, heading.z)), Stray(kRollJitter)});
    }

    void Bear(const Bearing& bearing, const ShootPath& path)
    {
        for (int node = 0; node < bearing.count; ++node) {
            const float youth = static_cast<float>(node) / static_cast<float>(std::max(bearing.count - 1, 1));
            for (int copy = 0; copy < bearing.whorl; ++copy) {
                const float turn = bearing.phase + bearing.turn * static_cast<float>(node) +
                                   360 * static_cast<float>(copy) / static_cast<float>(bearing.whorl);
                Sprout sprout = path.At(bearing.along.At(youth));
                const float angle = bearing.angle.At(youth) + Stray(kAngleJitter * bearing.jitter);
                if (bearing.flat) {
                    const float side = engine::DeltaAngle(0, turn + 90) > 0 ? 1 : -1;
                    sprout.rotation *= AngleAxis(side * kFlatLift, kForward) * AngleAxis(side * angle, kUp);
                } else {
                    sprout.rotation *= AngleAxis(turn + Stray(kTurnJitter * bearing.jitter), kForward);
                    sprout.position = sprout.ToPlant(-kUp * bearing.spread.At(youth));
                    sprout.rotation *= AngleAxis(angle, kRight);
                }
                sprout.scale *= bearing.scale.At(youth) * (1 + Stray(kScaleJitter * bearing.jitter));
                sprout.youth = youth;
                Grow(*bearing.organ, sprout);
            }
        }
    }

    engine::Random random;
    bool coarse;
};

} // namespace

engine::Model GrowPlant(const Organ& root, std::uint64_t seed)
{
    const auto grow = [&](bool coarse) {
        Grower grower(seed, coarse);
        grower.Grow(root, {.position = -kUp * kSoilDepth, .rotation = AngleAxis(-90, kRight)});
        return std::move(grower.mesh);
    };
    const engine::Mesh fine = grow(false);
    engine::Model model{.name = "plant"};
    // It is kept for good, and a copy has no spare capacity. Small, the coarse plant looks as the fine one does.
    const auto coarse = engine::Models::CoarseCopy(fine, grow(true));
    model.pieces.push_back({std::make_shared<const engine::Mesh>(fine), {.twoSided = true}, coarse, coarse});
    return model;
}

} // namespace game
