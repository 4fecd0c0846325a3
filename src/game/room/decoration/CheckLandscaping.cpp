/*
 * Authoring checks that read an object's scale or sweep a sphere down through its column. Two of
 * them write their verdict into the entity's name through `Mark`, and the third moves the entity
 * to the first hit instead.
 */
#include "game/room/decoration/CheckLandscaping.h"

#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"

namespace game {

namespace {

std::vector<engine::Hit> CastThrough(Vec3 point, float reach)
{
    constexpr float kRadius = 0.5F;
    return engine::Physics::Get().Cast(engine::Solid::Sphere(point + engine::kUp * reach, kRadius), -engine::kUp,
                                       2 * reach,
                                       engine::LayerMask{Layers::kSurface, Layers::kWall} | Layers::kObstacles);
}

} // namespace

void CheckLandscaping::CheckScale() const
{
    const float scale = entity().LocalScale().x;
    Mark(scale < minScale || scale > maxScale, "_wrongScale");
}

void CheckLandscaping::CheckCast() const
{
    Mark(!CastThrough(entity().Position(), 100).empty(), "_obstructed");
}

void CheckLandscaping::CheckLand() const
{
    if (const auto hits = CastThrough(entity().Position(), 10); !hits.empty())
        entity().SetPosition(hits.front().point);
}

void CheckLandscaping::Mark(bool faulty, const char* suffix) const
{
    // Cutting at the first underscore drops an earlier mark, so the name carries only the latest
    // verdict: "Rock_wrongScale" becomes "Rock_obstructed", or plain "Rock" on a pass.
    std::string& name = entity().name;
    name = name.substr(0, name.find('_')) + (faulty ? suffix : "");
}

} // namespace game
