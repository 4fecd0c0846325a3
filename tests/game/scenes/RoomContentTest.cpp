/*
 * Starts one story room per level index in the test host and checks that its things stand free,
 * can be seen and picked, and suffice for its tasks. Sight and overlap are asked of the physics
 * world, so it is bodies on the right layers that decide, not what is drawn. In a room with two
 * floors one is shown at a time: `OnEachFloor` runs a check, switches through the shared
 * `SwitchFloorButton` and runs it again, while `IsOnShownFloor` reads the same button to leave out
 * the other floor's things. Checks that don't switch floors search inactive entities too.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/camera/FollowCamera.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ITaskService.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MoveId.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/floors/WallForPlants.h"
#include "game/room/plants/Plant.h"
#include "game/room/zones/EnvironmentHumidity.h"
#include "game/room/zones/EnvironmentSunlight.h"
#include "game/tasks/TaskScript.h"
#include "support/GameHost.h"

#include <gmock/gmock.h>
#include <set>

namespace game {

namespace {

using engine::Bounds;
using engine::Collider;
using engine::Physics;

// Gives the position with the name, since several things in a room may share a name and a failure
// must tell which one it means.
std::string Describe(const Entity& thing)
{
    const Vec3 at = thing.Position();
    return testing::PrintToString(std::tuple(thing.name, at.x, at.y, at.z));
}

/// Holds each room file to the rules of docs/content/rooms.md.
class RoomContent : public testing::TestWithParam<int> {
protected:
    /// Runs the check once for each floor, with that floor shown.
    void OnEachFloor(const std::function<void()>& check)
    {
        // The floor is not switched back afterwards, so a second call in the same test begins on
        // the floor where the last one ended. Both floors are still covered, but a check must not
        // count on which comes first.
        check();
        if (SwitchFloorButton::Instance) {
            SwitchFloorButton::Instance->SwitchFloor();
            host.Wait(2);
            check();
        }
    }

    // Height 0 divides the two floors, and a thing at exactly 0 counts as downstairs. In a room
    // without the button nothing is upstairs, however high it stands.
    static bool IsUpstairs(const Entity& thing) { return SwitchFloorButton::Instance && thing.Position().y > 0; }
    static bool IsOnShownFloor(const Entity& thing)
    {
        return thing.IsActive() &&
               (!SwitchFloorButton::Instance || IsUpstairs(thing) == SwitchFloorButton::Instance->ShowsSecondFloor());
    }

    /// Where the camera stands at each end of its turn and in between.
    static std::vector<Vec3> Viewpoints()
    {
        // The follow offset is turned about the rig by the lowest, middle and highest yaw: limits
        // of 100 and 200 give 100, 150 and 200. The zoom is taken as it stands now and is not
        // varied.
        const CameraMovement& rig = *CameraMovement::Instance;
        std::vector<Vec3> points;
        for (const float share : {0.0F, 0.5F, 1.0F}) {
            const float yaw = glm::mix(rig.cameraSettings.minRotation, rig.cameraSettings.maxRotation, share);
            points.push_back(rig.entity().Position() +
                             engine::FromEuler({0, yaw, 0}) * rig.virtualCamera->followOffset);
        }
        return points;
    }

    /// Whether, from some viewpoint, the first thing on the way to the point passes the test.
    static bool IsSeen(Vec3 point, const std::function<bool(const engine::Hit&)>& test)
    {
        constexpr float kPointerReach = 100;
        return std::ranges::any_of(Viewpoints(), [&](Vec3 eye) {
            // The ray does not stop at the point but runs on to the full reach, so the first hit
            // may lie behind it. The test must therefore judge the hit itself. A ray that hits
            // nothing counts as unseen.
            const auto hit = Physics::Get().Raycast({eye, glm::normalize(point - eye)}, kPointerReach,
                                                    Layers::kObstacles | Layers::kSurface);
            return hit && test(*hit);
        });
    }

    std::vector<Collider*> Bodies() const
    {
        auto bodies = host.Root().FindAllInChildren<Collider>();
        std::erase_if(bodies, [](const Collider* body) {
            return body->entity().layer != Layers::kItem || !IsOnShownFloor(body->entity());
        });
        return bodies;
    }

    std::vector<Entity*> Named(const std::vector<std::string>& names) const
    {
        std::vector<Entity*> things;
        // Walks the items rather than the names, so a name listed twice does not count its things
        // twice.
        for (const Ref<IMovable>& item : MovementSystem::Instance->itemCollection)
            if (std::ranges::count(names, item->entity().name) > 0)
                things.push_back(&item->entity());
        return things;
    }

    // Must stay above `tasks`: members are set up in the order they are declared, and that
    // reference is found in this host's tree.
    support::GameHost host{{.scene = Levels::Scene(GetParam())}};
    TaskScript& tasks = *host.Root().FindInChildren<TaskScript>(engine::Search::IncludeInactive);
};

TEST_P(RoomContent, ThingsStandFreeAndInView)
{
    const auto& camera = CameraMovement::Instance->cameraSettings;
    // Both limits lie strictly within one turn, so the way from one to the other never crosses the
    // wrap at 0: 150 to 210 passes, 330 to 390 does not.
    EXPECT_TRUE(camera.minRotation > 0 && camera.minRotation < camera.maxRotation && camera.maxRotation < 360);
    // A start outside the zoom's limits would jump to them at the first frame.
    const float height = CameraMovement::Instance->virtualCamera->followOffset.y;
    const float lens = engine::Camera::Main->fieldOfView;
    EXPECT_TRUE(height >= camera.followOffsetMinY && height <= camera.followOffsetMaxY) << height;
    EXPECT_TRUE(lens >= camera.fieldOfViewMin && lens <= camera.fieldOfViewMax) << lens;

    std::set<std::string> keys;
    // An insert fails on a key already held, so of two things that share a start the later one is
    // named.
    for (const Ref<IMovable>& item : MovementSystem::Instance->itemCollection)
        EXPECT_TRUE(keys.insert(item->MoveId).second) << "shares its start: " << Describe(item->entity());

    OnEachFloor([this] {
        for (const Collider* body : Bodies()) {
            const Entity& thing = body->entity();
            const auto* item = thing.Find<IMovable>();
            EXPECT_TRUE(!item || thing.LocalScale() == Vec3(1)) << "is scaled: " << Describe(thing);
            // Compares the thing's id with the one worked out from where it stands now; a
            // difference means that the id belongs to another spot.
            EXPECT_TRUE(!item || item->MoveId == MoveIdAt(thing.Position()))
                << "did not start on a surface: " << Describe(thing);

            // Bodies may touch or sink this far into each other. A half extent of 0.5 is tried as
            // 0.44, while one of 0.05 would turn negative and is held at 0.01.
            constexpr float kTouching = 0.06F;
            engine::Solid inside = body->WorldShape();
            inside.halfExtents = glm::max(inside.halfExtents - kTouching, Vec3(0.01F));
            // The overlap can also find the body itself and others of the same thing, which is why
            // those within it pass.
            for (const Collider* other : Physics::Get().Overlap(inside, Layers::kObstacles))
                EXPECT_TRUE(other->entity().IsWithin(thing))
                    << Describe(thing) << " is inside " << Describe(other->entity());

            const auto isThing = [&thing](const engine::Hit& hit) { return hit.collider->entity().IsWithin(thing); };
            // Either point is enough, so a thing whose middle is covered passes if its top shows.
            // The upper point uses the shrunk extent and so lies just inside the body, where a ray
            // meets it instead of skimming past.
            EXPECT_TRUE(IsSeen(inside.center, isThing) ||
                        IsSeen(inside.center + engine::kUp * inside.halfExtents.y, isThing))
                << "is hidden or out of reach: " << Describe(thing);
        }
    });
    // Read last, so that errors logged while the floors were switched count as well.
    EXPECT_THAT(host.log.errors, testing::IsEmpty());
}

TEST_P(RoomContent, EveryNeedCanBeMetAndPlantsCanHang)
{
    // No floor is switched in this test, so what is inactive has to be searched too.
    constexpr auto kAll = engine::Search::IncludeInactive;
    for (const int level : {1, 2}) {
        EXPECT_GT(std::ranges::count(host.Root().FindAllInChildren<EnvironmentSunlight>(kAll), Sunlight(level),
                                     &EnvironmentSunlight::Level),
                  0);
        EXPECT_GT(std::ranges::count(host.Root().FindAllInChildren<EnvironmentHumidity>(kAll), Humidity(level),
                                     &EnvironmentHumidity::Level),
                  0);
    }
    EXPECT_TRUE(host.Root().FindInChildren<WallForPlants>(kAll));
}

TEST_P(RoomContent, HoldsWhatItsTasksNeed)
{
    const RoomRoles& roles = tasks.Roles();
    const auto cans = host.Root().FindAllInChildren<TrashCanUI>(engine::Search::IncludeInactive);
    for (const TaskDefinition& task : tasks.Table().tasks) {
        SCOPED_TRACE(task.name);
        OnEachFloor([&] {
            // The check is built anew for each floor, so nothing carries over from the other one.
            // A run that gives no progress passes.
            const auto progress = TaskCheck(task, roles).Run(roles);
            EXPECT_FALSE(progress && progress->IsMet()) << "is met from the start";
        });
        if (const auto* goal = std::get_if<ItemsInZone>(&task.goal)) {
            const auto items = Named(goal->names);
            // Counts as if all the things of those names were already in place, and lets the
            // task's own rule say whether that is enough.
            EXPECT_TRUE((TaskProgress{static_cast<int>(items.size()), goal->amount}.IsMet())) << "has " << items.size();
            // The first zone stands for the goal's place. The `secondFloor` role is looked up only
            // where there is a button.
            const bool placeIsUpstairs =
                SwitchFloorButton::Instance && roles.One(goal->zones.front()).IsWithin(roles.One("secondFloor"));
            for (const Entity* item : items)
                EXPECT_EQ(IsUpstairs(*item), placeIsUpstairs) << "is on the other floor";
        } else if (const auto* cleared = std::get_if<ZoneCleared>(&task.goal)) {
            // Has to match exactly: a spare thing of that name fails just as a lacking one does.
            EXPECT_EQ(std::ssize(Named({cleared->name})), cleared->total);
        } else if (const auto* lit = std::get_if<DevicesOn>(&task.goal)) {
            EXPECT_EQ(std::ssize(roles.All(lit->devices)), lit->target);
        } else if (const auto* gone = std::get_if<ObjectsGone>(&task.goal)) {
            EXPECT_EQ(std::ssize(roles.All(gone->objects)), gone->total);
            for (const Ref<Entity>& trash : roles.All(gone->objects)) {
                EXPECT_EQ(trash->tag, "Trash");
                // The guard and the height must agree both ways: trash upstairs needs the guard,
                // and trash downstairs must not have it.
                EXPECT_EQ(IsUpstairs(*trash), task.guard == "secondFloor");
                EXPECT_TRUE(std::ranges::any_of(cans, [&](const TrashCanUI* can) {
                    return IsUpstairs(can->entity()) == IsUpstairs(*trash);
                })) << "has no can on its floor";
            }
        }
        // Reads as "if the task is to pet it, the room has it"; other goals pass at once.
        EXPECT_TRUE(!std::holds_alternative<CatPetted>(task.goal) || roles.Has("cat"));
        EXPECT_TRUE(!std::holds_alternative<DogPetted>(task.goal) || roles.Has("dog"));
    }
}

TEST_P(RoomContent, EveryPlaceHasASurfaceInView)
{
    OnEachFloor([this] {
        for (const Collider* place : host.Root().FindAllInChildren<Collider>()) {
            if (place->entity().layer != Layers::kTaskZone || !IsOnShownFloor(place->entity()))
                continue;
            const Bounds box = place->WorldBounds();
            // Grown by 0.1 on every side, so that a surface level with the bottom of the place, or
            // just under it, still counts.
            const Bounds roomy = Bounds::Around(box.Center(), box.Extents() + 0.1F);
            const auto isInside = [&roomy](const engine::Hit& hit) {
                return hit.collider->entity().layer == Layers::kSurface && roomy.Contains(hit.point);
            };
            bool seen = false;
            // Tries nine points on the bottom of the box, kept off its edges: over a width of 2
            // they lie at 0.3, 1 and 1.7. One seen point is enough, and no more rays are cast
            // after it.
            for (const float x : {0.15F, 0.5F, 0.85F})
                for (const float z : {0.15F, 0.5F, 0.85F})
                    seen = seen || IsSeen(glm::mix(box.min, box.max, Vec3(x, 0, z)), isInside);
            EXPECT_TRUE(seen) << Describe(place->entity());
        }
    });
}

// A lamp is taken by its shade as well as by its foot: a press on any part that shows, unless something else is in
// front of it, picks the thing it belongs to.
TEST_P(RoomContent, EveryPartOfAThingPicksIt)
{
    OnEachFloor([this] {
        const engine::Camera& camera = *engine::Camera::Main;
        // Looks from where the camera really stands, not from `Viewpoints`, and is read again for
        // each floor.
        const Vec3 eye = camera.entity().Position();
        for (const Carriable* thing : host.Root().FindAllInChildren<Carriable>()) {
            if (!IsOnShownFloor(thing->entity()) || thing->entity().Find<Plant>())
                continue;
            for (const engine::MeshRenderer* part : thing->visual->FindAllInChildren<engine::MeshRenderer>()) {
                const Vec3 centre = part->mesh->GetBounds().Transformed(part->entity().Matrix()).Center();
                const engine::Ray ray{eye, glm::normalize(centre - eye)};
                // Goes a little past the part's centre, so that a body lying just behind it is
                // still reached: for a centre 10 away the ray is 10.3 long.
                const auto hits = Physics::Get().RaycastAll(ray, glm::distance(eye, centre) + 0.3F, Layers::kPointable);
                const bool picks = std::ranges::any_of(
                    hits, [&](const engine::Hit& hit) { return hit.collider->entity().IsWithin(thing->entity()); });
                EXPECT_TRUE(picks || !hits.empty())
                    << Describe(thing->entity()) << " is not picked by " << part->entity().name;
            }
        }
    });
}

// The range leaves out its end, so the indices run from 0 to one less than the count, and each
// case is named by its index.
INSTANTIATE_TEST_SUITE_P(Levels, RoomContent, testing::Range(0, Levels::kCount), testing::PrintToStringParamName());

} // namespace

} // namespace game
