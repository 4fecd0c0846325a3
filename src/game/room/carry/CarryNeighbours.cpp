#include "game/room/carry/CarryNeighbours.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/Layers.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ITask.h"
#include "game/foundation/services/ITaskService.h"
#include "game/room/Tags.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/decoration/WallDecoration.h"
#include "game/room/floors/Floors.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

namespace game {

namespace {

/// Interface units round the carried thing within which the others are kept clear of its handles.
constexpr float kOthersReach = 400;
/// World units round it within which those others are looked for.
constexpr float kRoomReach = 30;
/// How much more covering a plant or its badge counts than covering furniture or a thing: the player reads the room's
/// score off the plants, and where no side of the carried thing is free its handles lie over a chair or a box first.
constexpr float kPlantWeight = 4;
/// The same for a small thing that the player may take next, such as a book on the floor or a humidifier, which a
/// handle hides almost whole where a plant's leaves still show round it: the handles lie over the furniture and the
/// floor first, a little further out if need be, so that what is reached for next stays in view. So does the top of a
/// table that a task asks the player to put something on: a handle over it would take the press meant for it.
constexpr float kThingToTakeWeight = 10;
/// World units: the largest place asked for whose tops count so. Of a larger one, as a roof or a whole floor, the
/// player may aim anywhere, and no handle hides it.
constexpr float kSmallPlace = 6;
/// The same for a thing that others may stand on, as a chair, a stool or a crate: furniture that the player may move
/// but seldom takes next, unless a task asks for it. The handles lie over it before they go further out.
constexpr float kSeldomMovedWeight = 2;
/// The same for a picture on a wall, which is there to be looked at.
constexpr float kPictureWeight = 2;
/// The same for a bin's arrow, a handle of its own, and for the bin itself while trash is carried, which a press on
/// throws the trash into: a handle laid over either would seem to do what the bin does.
constexpr float kBinWeight = 40;
/// What stands in a room and may be covered by the handles: things, plants and their leaves, and the furniture, not
/// the pets that walk by.
constexpr engine::LayerMask kStandingThings{Layers::kItem, Layers::kPlant, Layers::kFoliage, Layers::kBlock};

/// The thing that a body belongs to, with what it shows: a volume that only takes clicks, as over a lamp's shade,
/// has no meshes of its own, nor has a piece of furniture's block. The blocks of the room's own shell, its walls and
/// steps, belong to no thing: the handles may lie over them.
const Entity* ThingOf(const engine::Collider& body)
{
    const Entity& owner = body.Owner();
    const Entity* holder = owner.Parent();
    if (body.entity().layer == Layers::kBlock)
        return holder && holder->Find<engine::Outline>() ? holder : nullptr;
    return owner.FindInChildren<engine::MeshRenderer>() || !holder ? &owner : holder;
}

/// How much covering the thing counts, with trash in the hand or not; `asItem` is what it counts as a thing that may
/// be carried, 1 for furniture that stays.
float Weight(const Entity& thing, bool trash, float asItem)
{
    if (thing.FindInParents<Plant>())
        return kPlantWeight;
    // With trash in the hand the bin is what the player reaches for next.
    if (trash)
        return thing.Find<TrashCanUI>() ? kBinWeight : 1;
    return asItem;
}

/// Whether other things may be set down on it.
bool BearsOthers(const Entity& thing)
{
    return std::ranges::any_of(thing.FindAllInChildren<engine::Collider>(),
                               [](const engine::Collider* body) { return body->entity().layer == Layers::kSurface; });
}

/// The room's task list; none in a room without tasks.
const ITask* Tasks()
{
    const Ref<ITaskService> service = AllServices::Single<ITaskService>();
    return service ? service->GetCurrentTask().Get() : nullptr;
}

/// How much of the ground the two boxes share.
float SharedGround(const engine::Bounds& a, const engine::Bounds& b)
{
    const Vec3 shared = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec3(0));
    return shared.x * shared.z;
}

/// The tops of the small places that the open tasks ask the player to put things in, on the floor of the foot: the
/// whole of each top that lies mostly in such a place, as the tasks count all that stands on it.
std::vector<engine::Bounds> TopsAskedFor(const engine::Bounds& room, Vec3 foot)
{
    std::vector<engine::Bounds> tops;
    const ITask* tasks = Tasks();
    if (!tasks)
        return tops;
    for (const Ref<Entity>& place : tasks->PlacesAskedFor()) {
        const auto* zone = place ? place->Find<engine::Collider>() : nullptr;
        if (!zone)
            continue;
        const engine::Bounds bounds = zone->WorldBounds();
        if (!bounds.Intersects(room) || std::max(bounds.Size().x, bounds.Size().z) > kSmallPlace ||
            (SwitchFloorButton::Instance && IsOnSecondFloor(bounds.Center()) != IsOnSecondFloor(foot)))
            continue;
        for (const engine::Collider* surface : engine::Physics::Get().Near(bounds, Layers::kSurface)) {
            const engine::Bounds top = surface->WorldBounds();
            if (!surface->entity().FindInParents<Carriable>() &&
                2 * SharedGround(top, bounds) > top.Size().x * top.Size().z)
                tops.push_back(top);
        }
    }
    return tops;
}

} // namespace

engine::Area BoxOnScreen(const engine::Bounds& box, const engine::View& view, Vec3 lag)
{
    engine::Area seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec2 onScreen(view.ToScreen(point + lag));
        seen = {glm::min(seen.min, onScreen), glm::max(seen.max, onScreen)};
    }
    return seen;
}

engine::Area BodyOnScreen(const Entity& thing, const engine::View& view, Vec3 lag)
{
    engine::Area seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const engine::Collider* body : thing.FindAllInChildren<engine::Collider>()) {
        if (!Layers::kPointable.Contains(body->entity().layer))
            continue;
        const engine::Area part = BoxOnScreen(body->WorldBounds(), view, lag);
        seen = {glm::min(seen.min, part.min), glm::max(seen.max, part.max)};
    }
    return seen;
}

std::unordered_set<const Entity*> ThingsAskedFor()
{
    std::unordered_set<const Entity*> askedFor;
    if (const ITask* tasks = Tasks())
        for (const Ref<Entity>& thing : tasks->ThingsAskedFor())
            askedFor.insert(thing.Get());
    return askedFor;
}

bool IsToTakeNext(const Entity& thing, const std::unordered_set<const Entity*>& askedFor)
{
    return thing.tag != Tags::kBigItem && (askedFor.contains(&thing) || !BearsOthers(thing));
}

std::vector<CarryGizmo::Neighbour> CarryNeighbours::Around(const engine::Area& seen, const Entity& carried, Vec3 foot)
{
    const engine::View view = engine::Camera::Main->GetView();
    const engine::Area around = seen.Grown(kOthersReach * engine::Canvas::PixelsPerUnit());
    std::vector<CarryGizmo::Neighbour> others;
    const auto near = [&](const engine::Area& area) { return !area.Within(around).IsEmpty(); };
    // A thing's box takes in all of it, as its bodies together do. The things keep the order in which the physics
    // finds their first body, so that the handles' choice never hangs on where the things lie in memory.
    std::vector<std::pair<const Entity*, engine::Area>> boxes;
    std::unordered_map<const Entity*, float> asItems;
    const std::unordered_set<const Entity*> askedFor = ThingsAskedFor();
    std::unordered_map<const Entity*, std::size_t> seenAt;
    const engine::Bounds room = engine::Bounds::Around(foot, Vec3(kRoomReach));
    for (const engine::Collider* body : engine::Physics::Get().Near(room, kStandingThings)) {
        const Entity* thing = ThingOf(*body);
        // What stands on the other floor of a house belongs to its outside, as the windows below a bedroom do.
        if (!thing || thing->IsWithin(carried) || carried.IsWithin(*thing) ||
            (SwitchFloorButton::Instance && IsOnSecondFloor(*thing) != IsOnSecondFloor(foot)))
            continue;
        const engine::Area box = BoxOnScreen(body->WorldBounds(), view);
        if (body->entity().layer == Layers::kItem && thing->tag != Tags::kBigItem)
            asItems[thing] = IsToTakeNext(*thing, askedFor) ? kThingToTakeWeight : kSeldomMovedWeight;
        const auto [at, added] = seenAt.try_emplace(thing, boxes.size());
        if (added) {
            boxes.emplace_back(thing, box);
            continue;
        }
        engine::Area& whole = boxes[at->second].second;
        whole = {glm::min(whole.min, box.min), glm::max(whole.max, box.max)};
    }
    const bool trash = carried.tag == Tags::kTrash;
    for (const auto& [thing, box] : boxes)
        if (near(box))
            others.push_back(
                {box, &ShapeOf(*thing, view), Weight(*thing, trash, asItems.contains(thing) ? asItems.at(thing) : 1)});
    // The pictures on the walls are drawn with the room's shell, which takes in the walls themselves: each counts by
    // what its own box covers, which is its face on the wall.
    std::vector<engine::Bounds> pictures = WallDecoration::Within(room);
    std::erase_if(pictures, [&](const engine::Bounds& piece) {
        return !near(BoxOnScreen(piece, view)) ||
               (SwitchFloorButton::Instance && IsOnSecondFloor(piece.Center()) != IsOnSecondFloor(foot));
    });
    std::vector<engine::Bounds> tops = TopsAskedFor(room, foot);
    std::erase_if(tops, [&](const engine::Bounds& top) { return !near(BoxOnScreen(top, view)); });
    flatShapes.clear();
    // Made before any is pointed at, so that the vector does not move them.
    for (const auto* pieces : {&pictures, &tops})
        for (const engine::Bounds& piece : *pieces)
            flatShapes.push_back(engine::Silhouette::OfBox(piece, view));
    for (std::size_t at = 0; at < pictures.size(); ++at)
        others.push_back({BoxOnScreen(pictures[at], view), &flatShapes[at], kPictureWeight});
    for (std::size_t at = 0; at < tops.size(); ++at)
        others.push_back({BoxOnScreen(tops[at], view), &flatShapes[pictures.size() + at], kThingToTakeWeight});
    for (const Ref<Plant>& placed : PlantsOnSceneCollection::Instance->collection)
        if (const SinglePlantInfoUI* badge = placed.Get() == carried.Find<Plant>() ? nullptr : BadgeOf(placed.Get())) {
            if (const engine::Area tag = badge->OnScreen(view); near(tag))
                others.push_back({tag, nullptr, kPlantWeight});
        }
    for (const TrashCanUI* can : engine::Scene::Get().Root().FindAllInChildren<TrashCanUI>())
        if (const std::optional<engine::Area> arrow = can->ArrowReach(view); arrow && near(*arrow))
            others.push_back({*arrow, nullptr, kBinWeight});
    return others;
}

const SinglePlantInfoUI* CarryNeighbours::BadgeOf(const Plant* owner)
{
    const auto* badge = owner ? owner->entity().FindInChildren<SinglePlantInfoUI>() : nullptr;
    return badge && badge->IsShowing() && badge->icons->IsActive() ? badge : nullptr;
}

std::optional<CarryGizmo::OwnBadge> CarryNeighbours::BadgeInHand(const Plant* plant, Vec3 lag)
{
    const SinglePlantInfoUI* badge = BadgeOf(plant);
    if (!badge)
        return std::nullopt;
    const engine::View view = engine::Camera::Main->GetView();
    const engine::Area drawn = badge->OnScreen(view);
    const Vec2 shift = Vec2(view.ToScreen(badge->Anchor() + lag)) - Vec2(view.ToScreen(badge->Anchor()));
    const engine::Area ahead{drawn.min + shift, drawn.max + shift};
    return CarryGizmo::OwnBadge{ahead, ahead};
}

const engine::Silhouette& CarryNeighbours::ShapeOf(const Entity& thing, const engine::View& view)
{
    Known& entry = known[&thing];
    if (entry.thing.Get() != &thing || entry.view != view || entry.pose != thing.Matrix())
        entry = {Ref<Entity>(const_cast<Entity&>(thing)), view, thing.Matrix(), engine::Silhouette::Of(thing, view)};
    return entry.shape;
}

} // namespace game
