#include "engine/core/Json.h"
#include "engine/model/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Layers.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/RoomSweep.h"
#include "game/room/carry/PlacementCheck.h"
#include "game/room/decoration/StaticBatch.h"
#include "game/room/pets/Animal.h"
#include "game/room/plants/Plant.h"
#include "support/GameHost.h"

#include <gmock/gmock.h>
#include <iomanip>
#include <map>
#include <set>

namespace game {

namespace {

using engine::Collider;
using engine::Physics;
using engine::Solid;

/// A pot stands this high at most, and a thing's base meets what is drawn up to there above what it stands on.
constexpr float kPotHeight = 2.0F;
/// A pot whose sole is on a surface hangs this far past its edge at most (a fifth of the largest pot's radius).
constexpr float kOverhang = 0.2F;
/// What is drawn this near a body or a surface counts as inside it: a rounded edge, a seam, a pot touching. A top's rim
/// may stand half as far again above the body under it, as a pot against that body only touches it.
constexpr float kTolerance = 0.2F;
constexpr engine::LayerMask kBodies{Layers::kItem, Layers::kBlock};
constexpr engine::LayerMask kHolders{Layers::kItem, Layers::kBlock, Layers::kSurface};
/// Triangles are looked at in points at most this far apart.
constexpr float kSpacing = 0.2F;

/// A part that a pot could meet but that may stand outside a body: each one seen, and why it is no fault. `within` is
/// the box round it in the thing's own frame (a room's shapes: the floor's, in the story room named); left empty, it is
/// all of the thing.
struct Exemption {
    const char* thing;
    engine::Bounds within;
    const char* reason;
    const char* room = nullptr;
};
constexpr engine::Bounds kPillowFront{{-5, 1.85F, -0.6F}, {5, 2.4F, 0.05F}};
const std::array kExemptions{
    // Plants and what grows: leaves, which may overlap as a carried plant's do.
    Exemption{"grass_tuft", {}, "blades of grass"},
    Exemption{"wildflowers", {}, "flowers on their stalks among grass"},
    Exemption{"lawn_daisies", {}, "daisies in the lawn"},
    Exemption{"hollyhock", {}, "a flower spike with its leaves"},
    Exemption{"sunflower_stalk", {}, "a sunflower's stalk and leaves"},
    Exemption{"climbing_rose", {}, "a rose's leaves and flowers up a trellis"},
    Exemption{"shop_ivy", {}, "ivy leaves on the wall"},
    Exemption{"shop_dried_flowers", {}, "bunches of dried flowers hung on the wall"},
    Exemption{"withered_plant", {}, "the drooping leaves over its pot, which is its body"},
    Exemption{"Seedling", {}, "a seedling's leaves over its peat pot, which is its body"},
    Exemption{"peat_seedling", {}, "the same seedling in the creative room"},
    Exemption{"winter_fir", {}, "boughs, which spread over what stands under them as leaves do"},
    Exemption{"winter_tree", {}, "its lowest boughs, over the rim of only the tallest pot"},
    Exemption{"cafe_terrarium", {{-3.5F, 1.2F, 1.0F}, {3.5F, 2.3F, 2.0F}}, "the grass tufts along its back"},
    Exemption{"terrarium_case", {{-2.1F, 2.2F, 1.1F}, {2.1F, 3.0F, 1.75F}}, "the grass tufts along its back"},
    Exemption{"ball",
              {{-21.5F, -0.5F, -7.5F}, {6.5F, 1.0F, -5.3F}},
              "snow drifts by the fence, which a pot stands in",
              "Level_8_New"},
    Exemption{
        "ball", {{16.5F, -0.5F, -14.6F}, {21.0F, 1.0F, -12.0F}}, "a snow drift, which a pot stands in", "Level_8_New"},
    Exemption{"yard_pond", {{1.5F, 0, 0.5F}, {3.5F, 2.5F, 2.6F}}, "the grass tufts at its end"},
    // A throw pillow leans back over the seat: a thing set against it stands before its foot and hides it.
    Exemption{"sofa", kPillowFront, "the throw pillows' fronts"},
    Exemption{"loveseat", kPillowFront, "the throw pillows' fronts"},
    Exemption{"armchair", kPillowFront, "the throw pillow's front"},
    Exemption{"armchair_teal", kPillowFront, "the throw pillow's front"},
    // Thin parts a little way out of the body, which a pot beside it hides rather than sinks into.
    Exemption{"chair_padded",
              {{-0.9F, 1.8F, 0.55F}, {0.9F, 2.2F, 1.05F}},
              "the top of its back, leant out over its back legs"},
    Exemption{"dresser_white", {{-1.2F, 0.8F, -1.3F}, {1.2F, 2.0F, -1.0F}}, "the knobs' tips on the drawers"},
    Exemption{"dresser", {{-1.5F, 0.8F, -1.3F}, {1.5F, 2.0F, -1.0F}}, "the knobs' tips on the drawers"},
    Exemption{"nightstand", {{-0.2F, 0.7F, -1.2F}, {0.2F, 1.7F, -0.9F}}, "the knobs' tips on the drawers"},
    Exemption{"filing_cabinet", {{-0.2F, 0.9F, -1.3F}, {0.2F, 1.3F, -1.0F}}, "a drawer's handle"},
    Exemption{"wardrobe_white", {{-1.1F, 0.9F, -1.5F}, {1.1F, 1.3F, -1.1F}}, "the knobs' tips on the drawers"},
    Exemption{"sideboard", {{-2.6F, 0.9F, -1.5F}, {2.6F, 1.9F, -1.0F}}, "the knobs' tips on the doors"},
    Exemption{"tv_stand", {{-2.8F, 0.8F, -1.3F}, {2.8F, 1.8F, -1.0F}}, "the knobs' tips on the doors"},
    Exemption{"window", {{-5.0F, -1.0F, -1.2F}, {5.0F, -0.15F, 0.1F}}, "the brackets under the sill, against the wall"},
    Exemption{
        "counter_sink", {{-0.3F, 3.7F, 0.2F}, {0.3F, 4.2F, 0.9F}}, "the tap's spout, which curves out over the basin"},
    Exemption{"desk_lamp", {}, "its shade, held out on its arm over what stands beside it"},
    Exemption{"floor_lamp_rose", {}, "its shade, held out on its arm over what stands beside it"},
    Exemption{"string_lights", {}, "bulbs on a wire along the wall"},
    Exemption{"tube",
              {{18.7F, 9.1F, 0.2F}, {19.3F, 9.7F, 0.9F}},
              "the stair's handrail, where it ends over the landing",
              "Level_6_New"},
    Exemption{"wall_clock",
              {{14.6F, 7.5F, 4.3F}, {15.0F, 8.1F, 5.7F}},
              "the clock's rim, over the kitchen shelf",
              "Level_DLC_Korvesa"},
};

/// The thing that a drawn piece belongs to: the nearest entity up the tree that has a body or a volume of its own.
const engine::Entity* OwnerOf(const engine::Entity& piece)
{
    for (const engine::Entity* at = &piece; at != nullptr; at = at->Parent()) {
        if (at->Find<Collider>())
            return at;
        for (const engine::Entity* child : at->Children())
            if (child->Find<Collider>() && !child->Find<engine::MeshRenderer>())
                return at;
    }
    return nullptr;
}

/// Points over a triangle, no two neighbours further apart than `kSpacing`, corners included.
void SpreadOver(Vec3 a, Vec3 b, Vec3 c, std::vector<Vec3>& points)
{
    const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    const int steps = std::max(1, static_cast<int>(std::ceil(longest / kSpacing)));
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; i + j <= steps; ++j) {
            const float u = static_cast<float>(i) / static_cast<float>(steps);
            const float v = static_cast<float>(j) / static_cast<float>(steps);
            points.push_back(a + (b - a) * u + (c - a) * v);
        }
}

/// Whether a pot or a base standing on some floor or top could meet the point: it lies above a surface, higher than
/// what may be stepped over and no higher than a pot, and nothing fills the way up to it from there.
bool CanBeMet(Vec3 point)
{
    const float low = PlacementCheck::kStepOver;
    const Solid below =
        Solid::Box(point - Vec3(0, (low + kPotHeight) / 2, 0), Vec3(kOverhang, (kPotHeight - low) / 2, kOverhang));
    return std::ranges::any_of(Physics::Get().Overlap(below, Layers::kSurface), [&](const Collider* surface) {
        const float foot = surface->WorldBounds().max.y + low;
        const float top = point.y - kTolerance;
        if (top <= foot)
            return true;
        const Solid way = Solid::Box({point.x, (foot + top) / 2, point.z}, Vec3(0.02F, (top - foot) / 2, 0.02F));
        return Physics::Get().Overlap(way, kBodies).empty();
    });
}

/// Whether the point lies within `margin` of a body, a block or a surface.
bool IsHeld(Vec3 point, float margin)
{
    return !Physics::Get().Overlap(Solid::Box(point, Vec3(margin, margin * 1.5F, margin)), kHolders).empty();
}

std::string Rounded(Vec3 point)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << point.x << ',' << point.y << ',' << point.z;
    return text.str();
}

/// A drawn point outside every body where a pot could meet it, in its thing's own frame.
struct Loose {
    Vec3 local;
    float reach; ///< How far from any body or surface, to a power of two.
};

/// The loose points of one thing that lie together, within a cell of each other.
struct Patch {
    engine::Bounds where;
    int points = 0;
    float reach = 0;
};

std::vector<Patch> PatchesOf(const std::vector<Loose>& loose)
{
    constexpr float kCell = 0.5F;
    std::map<std::tuple<int, int, int>, std::vector<const Loose*>> cells;
    for (const Loose& point : loose) {
        const glm::ivec3 cell = glm::floor(point.local / kCell);
        cells[{cell.x, cell.y, cell.z}].push_back(&point);
    }
    std::vector<Patch> patches;
    std::set<std::tuple<int, int, int>> done;
    for (const auto& [first, unused] : cells) {
        if (!done.insert(first).second)
            continue;
        Patch patch;
        std::vector<std::tuple<int, int, int>> open{first};
        while (!open.empty()) {
            const auto [x, y, z] = open.back();
            open.pop_back();
            for (const Loose* point : cells.at({x, y, z})) {
                patch.where.Enclose(point->local);
                patch.reach = std::max(patch.reach, point->reach);
                ++patch.points;
            }
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dz = -1; dz <= 1; ++dz)
                        if (const std::tuple next{x + dx, y + dy, z + dz};
                            cells.contains(next) && done.insert(next).second)
                            open.push_back(next);
        }
        patches.push_back(patch);
    }
    return patches;
}

/// The lines of a floor's shapes that stand on their own, each by its kind and the box round it in the floor's frame,
/// so that what is found among the shapes is told by the line that draws it.
struct ShapeLine {
    std::string kind;
    engine::Bounds box;
    float scatter; ///< How far from its box what it draws may lie.
};

/// The story room that a scene is built from.
std::string StoryOf(const std::string& scene)
{
    int level = 0;
    while (level < Levels::kCount && Levels::Scene(level) != scene && Levels::CreativeScene(level) != scene)
        ++level;
    return Levels::Scene(level);
}

std::vector<ShapeLine> ShapeLinesOf(const std::string& room, float ground)
{
    const std::vector<engine::Json> floors = engine::Json::Load("rooms/" + room + ".json")["floors"].Items();
    const engine::Json& floor = floors.size() == 2 && ground > 0 ? floors.back() : floors.front();
    std::vector<ShapeLine> lines;
    for (const engine::Json& line : floor["shapes"].Items())
        if (line.IsString()) {
            // Built alone, a line draws other random numbers than among the rest: what it scatters may lie elsewhere.
            const auto text = line.As<std::string>();
            const bool scattered = text.find("jitter") != std::string::npos || text.find("rand") != std::string::npos;
            const engine::Bounds box = engine::Models::BoundsOf(engine::Models::Build(line));
            // What lies flat on the floor, such as a patch of lawn, is stepped over.
            if (box.Size().y > PlacementCheck::kStepOver)
                lines.push_back({text.substr(0, text.find(' ')), box, scattered ? 1.0F : 0.05F});
        }
    return lines;
}

/// The kind of the line nearest the point, within its scatter, and of those the smallest; a point by none is the
/// shapes'.
std::string KindAt(const std::vector<ShapeLine>& lines, Vec3 local)
{
    const auto distance = [&](const engine::Bounds& box) {
        return glm::length(glm::max(glm::max(box.min - local, local - box.max), Vec3(0)));
    };
    const auto volume = [](const engine::Bounds& box) {
        const Vec3 size = box.Size();
        return size.x * size.y * size.z;
    };
    const ShapeLine* found = nullptr;
    for (const ShapeLine& line : lines)
        if (distance(line.box) <= line.scatter && (!found || std::pair(distance(line.box), volume(line.box)) <
                                                                 std::pair(distance(found->box), volume(found->box))))
            found = &line;
    return found ? found->kind : "Shapes";
}

class DrawnBodies : public testing::TestWithParam<std::string> {
protected:
    /// What is drawn where a pot could meet it but no body holds it, by thing, but for what is exempt.
    std::map<std::string, std::vector<Loose>> Find() const
    {
        std::map<std::string, std::vector<Loose>> found;
        std::set<std::tuple<int, int, int>> seen;
        std::map<const engine::Entity*, std::vector<ShapeLine>> shapes;
        for (const engine::MeshRenderer* renderer : host.Root().FindAllInChildren<engine::MeshRenderer>()) {
            const engine::Entity& piece = renderer->entity();
            if (!renderer->mesh || renderer->overScene || (!renderer->IsEnabled() && !renderer->batched) ||
                piece.Find<StaticBatch>() || piece.FindInParents<Plant>() || piece.FindInParents<Animal>())
                continue;
            const engine::Entity* owner = OwnerOf(piece);
            if (owner == nullptr || !IsShown(*owner->FindInChildren<Collider>()))
                continue;
            const engine::Mat4 matrix = piece.Matrix();
            const auto& mesh = *renderer->mesh;
            std::vector<Vec3> points;
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                points.clear();
                const auto corner = [&](std::size_t k) {
                    return engine::TransformPoint(matrix, mesh.vertices[mesh.indices[i + k]].position);
                };
                SpreadOver(corner(0), corner(1), corner(2), points);
                for (const Vec3& point : points) {
                    const glm::ivec3 cell = glm::round(point / (kSpacing / 2));
                    if (!seen.emplace(cell.x, cell.y, cell.z).second || IsHeld(point, kTolerance) || !CanBeMet(point))
                        continue;
                    const Vec3 local = owner->ToLocal(point);
                    std::string thing = owner->name;
                    if (thing == "Shapes") {
                        auto [lines, fresh] = shapes.try_emplace(owner);
                        if (fresh)
                            lines->second = ShapeLinesOf(room, owner->Position().y);
                        thing = KindAt(lines->second, local);
                    }
                    if (std::ranges::any_of(kExemptions, [&](const Exemption& exempt) {
                            return thing == exempt.thing && (!exempt.room || room == exempt.room) &&
                                   (exempt.within.IsEmpty() || exempt.within.Contains(local));
                        }))
                        continue;
                    float reach = kTolerance;
                    while (reach < 4 && !IsHeld(point, reach))
                        reach *= 2;
                    found[thing].push_back({local, reach});
                }
            }
        }
        return found;
    }

    support::GameHost host{{.scene = GetParam()}};
    std::string room = StoryOf(GetParam());
};

TEST_P(DrawnBodies, WhatAPotCanMeetLiesInABody)
{
    std::string faults;
    OnEveryFloor(host, [&] {
        for (const auto& [thing, loose] : Find())
            for (const Patch& patch : PatchesOf(loose))
                faults += testing::PrintToString(std::tuple(thing, Rounded(patch.where.min), Rounded(patch.where.max),
                                                            patch.points, patch.reach)) +
                          "\n";
    });
    EXPECT_TRUE(faults.empty()) << "(thing, from where to where in its own frame, points there, up to so far from any "
                                   "body)\n"
                                << faults;
}

INSTANTIATE_TEST_SUITE_P(Rooms, DrawnBodies, testing::ValuesIn(support::AllRooms()));

} // namespace

} // namespace game
