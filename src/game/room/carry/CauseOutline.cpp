#include "game/room/carry/CauseOutline.h"

#include "engine/model/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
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
/// A part of the cause is seen beside the thing when it reaches this far beyond it on the screen, as a share of the
/// screen's height.
constexpr float kSeenBeyond = 0.03F;
/// A part no wider than twice this is a stroke along an edge.
constexpr float kStroke = 0.05F;
/// The part grows in steps of this much.
constexpr float kGrowth = 0.05F;
/// As far as a stroke along an edge widens out over what a thing hangs over, to be seen beside it.
constexpr float kWidestOverTheGap = 2;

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

/// The part of the cause, made longer along its own longer way across until at each end it is seen beside the thing on
/// the screen, or the cause ends there.
Solid SeenBeside(const Collider& cause, Solid part, const CauseOutline::Seen& thing)
{
    if (thing.IsEmpty() || !engine::Camera::Main)
        return part;
    const engine::View view = engine::Camera::Main->GetView();
    const engine::Area hidden = thing.Grown(kSeenBeyond * float(view.size.y));
    const Solid whole = cause.WorldShape();
    const Vec3 half = part.halfExtents;
    // A stroke along an edge grows along the edge, a part of a body along the body.
    const Vec3 wholeHalf = whole.halfExtents;
    const int along =
        std::min(half.x, half.z) <= kStroke ? (half.x >= half.z ? 0 : 2) : (wholeHalf.x >= wholeHalf.z ? 0 : 2);
    const int across = 2 - along;
    const Vec3 middle = glm::inverse(whole.rotation) * (part.center - whole.center);
    const auto onScreen = [&](float at, int corner) {
        Vec3 point = middle;
        point[along] = at;
        point[across] += corner & 1 ? half[across] : -half[across];
        point.y += corner & 2 ? half.y : -half.y;
        return Vec2(view.ToScreen(whole.center + whole.rotation * point));
    };
    // An end is seen beside the thing when a corner of it is. It grows only while that leads it out from behind the
    // thing, never in behind it from beside it.
    const auto hiddenGoingOut = [&](float at, float step, bool inBehind) {
        for (int corner = 0; corner < 4; ++corner)
            if (!hidden.Contains(onScreen(at, corner)))
                return false;
        return inBehind ||
               glm::distance(onScreen(at + step, 0), hidden.Center()) > glm::distance(onScreen(at, 0), hidden.Center());
    };
    const float limit = whole.halfExtents[along];
    float low = middle[along] - half[along];
    float high = middle[along] + half[along];
    const auto grow = [&](bool inBehind) {
        while (low > -limit && hiddenGoingOut(low, -kGrowth, inBehind))
            low = std::max(low - kGrowth, -limit);
        while (high < limit && hiddenGoingOut(high, kGrowth, inBehind))
            high = std::min(high + kGrowth, limit);
    };
    grow(false);
    // Where the cause ends behind the thing on one side, the part comes out on the other, past the thing.
    if (hiddenGoingOut(low, 0, true) && hiddenGoingOut(high, 0, true))
        grow(true);
    Vec3 centre = middle;
    centre[along] = (low + high) / 2;
    part.halfExtents[along] = (high - low) / 2;
    // A stroke along an edge that the thing hides all its length, as the rim of a sink's basin under a coffee machine
    // that hangs over it, widens out over what the thing hangs over until it is seen beside the thing there.
    if (std::min(half.x, half.z) <= kStroke && hiddenGoingOut(low, 0, true) && hiddenGoingOut(high, 0, true)) {
        // From the stroke's side within the top, out past the edge.
        const float outward = middle[across] >= 0 ? 1.0F : -1.0F;
        const float inner = middle[across] - outward * half[across];
        const auto seen = [&](float width) {
            for (const float at : {low, high})
                for (const float from : {inner, inner + outward * width})
                    for (const float up : {-half.y, half.y}) {
                        Vec3 point = centre;
                        point[along] = at;
                        point[across] = from;
                        point.y += up;
                        if (!hidden.Contains(Vec2(view.ToScreen(whole.center + whole.rotation * point))))
                            return true;
                    }
            return false;
        };
        for (float width = 2 * half[across]; width <= kWidestOverTheGap; width += kGrowth)
            if (seen(width)) {
                centre[across] = inner + outward * width / 2;
                part.halfExtents[across] = width / 2;
                break;
            }
    }
    part.center = whole.center + whole.rotation * centre;
    return part;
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

Entity* OutlinedFor(const PlacementCheck::Judgement& judgement, const CauseOutline::Seen& thing)
{
    const Collider& cause = *judgement.cause;
    const auto mark = [&] { return &MarkOf(cause, SeenBeside(cause, judgement.near, thing)); };
    // A surface is shown by its edge or its patch, never as the whole floor or piece.
    if (cause.entity().layer == Layers::kSurface)
        return mark();
    Entity& owner = cause.Owner();
    if (owner.Find<Carriable>())
        return &owner;
    for (Entity* candidate : {owner.FindDescendant("Visual"), &owner, owner.Parent()})
        if (candidate && candidate->Find<engine::Outline>())
            return IsDrawnAsItsBody(*candidate, cause) ? candidate : mark();
    return mark();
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

void CauseOutline::Show(const PlacementCheck::Judgement& judgement, const Seen& thing)
{
    Entity* const now = judgement.cause ? OutlinedFor(judgement, thing) : nullptr;
    if (now == shown.Get())
        return;
    if (shown)
        MarkAsCause(*shown, false);
    shown = now;
    if (now)
        MarkAsCause(*now, true);
}

} // namespace game
