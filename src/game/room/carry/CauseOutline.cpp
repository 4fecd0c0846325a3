#include "game/room/carry/CauseOutline.h"

#include "engine/model/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/foundation/Layers.h"
#include "game/room/carry/Carriable.h"

#include <glm/gtc/matrix_transform.hpp>

namespace game {

namespace {

using engine::Collider;
using engine::Solid;

constexpr std::string_view kMarkName = "CauseMark";
/// A piece is outlined whole where what it draws stays this near its body.
constexpr float kFits = 0.35F;

/// The box that a mark goes round, kept so that its mesh is made again only when the part changes.
class CauseMark final : public engine::Component {
public:
    Solid part;
};

/// An unseen box round the part of the cause, under the cause's own entity so that it goes and comes with it.
Entity& MarkOf(const Collider& cause, const Solid& part)
{
    Entity& holder = cause.entity();
    Entity* mark = nullptr;
    for (Entity* child : holder.Children())
        if (child->name == kMarkName)
            mark = child;
    if (!mark) {
        mark = &holder.AddChild(std::string(kMarkName));
        auto& renderer = mark->Add<engine::MeshRenderer>();
        renderer.outlinedOnly = true;
        renderer.SetEnabled(false);
        mark->Add<engine::Outline>();
        mark->Add<CauseMark>().part.halfExtents = Vec3(-1);
    }
    auto& kept = mark->Get<CauseMark>();
    if (kept.part == part)
        return *mark;
    kept.part = part;
    const engine::Mat4 toHolder = glm::inverse(holder.Matrix()) * glm::translate(engine::Mat4(1), part.center) *
                                  glm::mat4_cast(part.rotation) *
                                  glm::translate(engine::Mat4(1), Vec3(0, -part.halfExtents.y, 0));
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->Append(engine::Shapes::RoundedBox(2.0F * part.halfExtents, 0), toHolder);
    mark->Get<engine::MeshRenderer>().mesh = std::move(mesh);
    return *mark;
}

/// Whether all that the piece draws lies near the body, so that its own outline shows the body.
bool IsDrawnAsItsBody(const Entity& piece, const Collider& body)
{
    engine::Bounds drawn;
    for (const auto* renderer : piece.FindAllInChildren<engine::MeshRenderer>())
        if (renderer->mesh && !renderer->outlinedOnly)
            drawn.Enclose(renderer->mesh->GetBounds().Transformed(renderer->entity().Matrix()));
    const engine::Bounds around = body.WorldBounds();
    return !drawn.IsEmpty() && glm::all(glm::greaterThanEqual(drawn.min, around.min - kFits)) &&
           glm::all(glm::lessThanEqual(drawn.max, around.max + kFits));
}

Entity* OutlinedFor(const PlacementCheck::Judgement& judgement)
{
    const Collider& cause = *judgement.cause;
    // A surface is shown by its edge or its patch, never as the whole floor or piece.
    if (cause.entity().layer == Layers::kSurface)
        return &MarkOf(cause, judgement.near);
    Entity& owner = cause.Owner();
    if (owner.Find<Carriable>())
        return &owner;
    for (Entity* candidate : {owner.FindDescendant("Visual"), &owner, owner.Parent()})
        if (candidate && candidate->Find<engine::Outline>())
            return IsDrawnAsItsBody(*candidate, cause) ? candidate : &MarkOf(cause, judgement.near);
    return &MarkOf(cause, judgement.near);
}

void MarkAsCause(Entity& shown, bool value)
{
    if (auto* carriable = shown.Find<Carriable>()) {
        carriable->ShowInTheWay(value);
        return;
    }
    auto& outline = shown.Get<engine::Outline>();
    outline.isGreen = false;
    outline.SetEnabled(value);
}

} // namespace

void CauseOutline::Show(const PlacementCheck::Judgement& judgement)
{
    Entity* const now = judgement.cause ? OutlinedFor(judgement) : nullptr;
    if (now == shown.Get())
        return;
    if (shown)
        MarkAsCause(*shown, false);
    shown = now;
    if (now)
        MarkAsCause(*now, true);
}

} // namespace game
