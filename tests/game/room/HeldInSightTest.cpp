#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Rect.h"
#include "game/foundation/Layers.h"
#include "game/room/RoomFixture.h"
#include "game/room/RoomSweep.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/CarryTarget.h"
#include "game/room/carry/Footprint.h"
#include "game/room/carry/MovableItem.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "support/GameHost.h"

#include <optional>
#include <sstream>
#include <variant>

namespace game {

namespace {

using engine::Collider;

/// Whether the point lies inside the box by more than `depth` across and a hair up and down.
bool Inside(const engine::Solid& box, Vec3 point, float depth)
{
    constexpr float kHair = 0.05F;
    const Vec3 local = glm::abs(glm::inverse(box.rotation) * (point - box.center));
    return glm::all(glm::lessThan(local, box.halfExtents - Vec3(depth, kHair, depth)));
}

std::string NameOf(const Collider& collider)
{
    const Entity& volume = collider.entity();
    return volume.name == "Block" && volume.Parent() ? volume.Parent()->name : collider.Owner().name;
}

/// Whether the thing stands on a board of the piece that the body is of: a shelf, a trolley or a bookcase, whose
/// boards are seen from the front. The room's own walls and floors are no such piece.
bool OnItsBoard(const Collider& body, Vec3 foot)
{
    const Entity* piece = body.entity().layer == Layers::kItem ? &body.entity() : body.entity().Parent();
    if (!piece || (body.entity().layer != Layers::kItem && !piece->Find<engine::Outline>()))
        return false;
    return std::ranges::any_of(piece->FindAllInChildren<Collider>(), [&](const Collider* board) {
        const engine::Bounds top = board->WorldBounds();
        return board->entity().layer == Layers::kSurface && std::abs(top.max.y - foot.y) < 0.1F &&
               Footprint::OfBox(board->WorldShape()).DistanceTo({foot.x, foot.z}) < 0;
    });
}

/// Every point of the window where the pointer is on a body, a wall or a piece of furniture or a thing, in every room
/// and preset: the thing carried there is held where it is seen, on the piece's top or before it, and never with the
/// middle of its pot or base inside a body, where the player could not see it.
struct HeldInSight : testing::TestWithParam<std::string>, RoomPlay {
    HeldInSight() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam()}) {}

    /// What the pointer is on first, if anything.
    static const engine::Hit* PointedAt(const std::vector<engine::Hit>& hits, const Entity& carried)
    {
        for (const engine::Hit& hit : hits)
            if (!hit.collider->entity().IsWithin(carried) && IsShown(*hit.collider))
                return &hit;
        return nullptr;
    }

    /// The body that the middle of the thing's pot or base is well inside, and so hidden by, if any.
    static const Collider* HiddenBy(const Carriable& thing, Vec3 foot)
    {
        const Collider& body = thing.entity().Get<Collider>();
        const engine::Bounds box = body.WorldBounds();
        const Vec3 middle = box.Center() - thing.entity().Position() + foot;
        // More than half the pot or the base is inside, beyond what is seen out from under the edge of a table.
        const float depth = std::max(box.Extents().x, box.Extents().z) / 2;
        const Vec3 eye = engine::Camera::Main->GetView().position;
        const float distance = glm::distance(eye, middle);
        for (const engine::Hit& hit : engine::Physics::Get().RaycastAll({eye, glm::normalize(middle - eye)}, distance,
                                                                        {Layers::kBlock, Layers::kItem}))
            if (!hit.collider->entity().IsWithin(thing.entity()) && IsShown(*hit.collider) &&
                Inside(hit.collider->WorldShape(), middle, depth) && !OnItsBoard(*hit.collider, foot))
                return hit.collider;
        return nullptr;
    }

    /// The top of another piece that a piece of furniture stands on, such as a desk under a computer or a bookcase's
    /// board under a row of books.
    static const Collider* StandsOn(const Collider& body)
    {
        constexpr float kLevel = 0.05F;
        const engine::Bounds box = body.WorldBounds();
        const Entity* piece = body.entity().Parent();
        if (body.entity().layer != Layers::kBlock || !piece || !piece->Find<engine::Outline>())
            return nullptr;
        for (const engine::Hit& hit :
             engine::Physics::Get().RaycastAll({Vec3(box.Center().x, box.min.y + kLevel, box.Center().z), -engine::kUp},
                                               2 * kLevel, Layers::kSurface)) {
            const Entity* under = hit.collider->entity().Parent();
            if (under && under != piece && (under->Find<engine::Outline>() || under->layer == Layers::kItem))
                return hit.collider;
        }
        return nullptr;
    }

    void TryAll(Carriable& thing, std::vector<std::string>& faults, int& tried)
    {
        constexpr int kAcross = 96;
        constexpr int kUp = 54;
        const Vec2 screen(engine::Screen::Size());
        for (int i = 0; i < kAcross; ++i)
            for (int j = 0; j < kUp; ++j) {
                const Vec2 pixel = screen * (Vec2(i, j) + 0.5F) / Vec2(kAcross, kUp);
                const engine::Ray ray = engine::Camera::Main->ScreenPointToRay(pixel);
                const auto hits =
                    engine::Physics::Get().RaycastAll(ray, 300, {Layers::kSurface, Layers::kBlock, Layers::kItem});
                const engine::Hit* on = PointedAt(hits, thing.entity());
                if (!on || on->collider->entity().layer == Layers::kSurface)
                    continue;
                const auto target = CarryTarget::Find(ray, thing.entity());
                if (!target || target->wall)
                    continue;
                ++tried;
                const Vec3 foot = target->foot;
                // Aimed at what stands on a top, as a computer on a desk, it stays on that top, never below it.
                const Collider* top = StandsOn(*on->collider);
                const bool below = top && foot.y < top->WorldBounds().max.y - 0.05F;
                const Collider* hider = HiddenBy(thing, foot);
                if (!hider && !below)
                    continue;
                std::ostringstream line;
                line << GetParam() << ": " << thing.entity().name << " aimed at " << NameOf(*on->collider) << " (pixel "
                     << pixel.x << ", " << 768 - pixel.y << ") held at " << foot.x << ", " << foot.y << ", " << foot.z
                     << (thing.CouldStandAt(foot) ? " green" : " red")
                     << (hider ? ", hidden by " + NameOf(*hider) : ", below the top of " + NameOf(*top));
                faults.push_back(line.str());
            }
    }
};

INSTANTIATE_TEST_SUITE_P(Placement, HeldInSight, testing::ValuesIn(support::AllRooms()));

TEST_P(HeldInSight, AThingAimedAtFurnitureIsHeldWhereItIsSeen)
{
    host.SettleAtTheFirstWindowSize();
    std::vector<std::string> faults;
    int tried = 0;
    OnEveryFloor(host, [&] {
        for (const PlantName name : {PlantName::African_Violet, PlantName::Snake_plant, PlantName::Pachira}) {
            TryAll(TakePlant(Assets::PlantOf(name)), faults, tried);
            Hand().RemoveCarried();
            host.Wait(0.1F);
        }
        // And the smallest thing of the room, which may go into a can.
        const std::vector<MovableItem*> items = ShownItemsBySize(host);
        if (!items.empty()) {
            MovableItem& smallest = *items.front();
            ASSERT_TRUE(player.PickUp(smallest.entity()));
            TryAll(smallest, faults, tried);
            ASSERT_TRUE(player.SetDown() || (Hand().RemoveCarried(), true));
            host.Wait(0.5F);
        }
    });
    EXPECT_GT(tried, 1000);
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << tried << " places aimed at are hidden, among them:\n"
                                << SomeOf(faults);
}

/// A piece that a player aimed at, the thing carried and where the pointer was: the piece's face towards the camera,
/// this share of the way up its body, or else the wall just above its top. What is carried is the named thing of the
/// room (the one lying lowest), or else a new plant.
struct Aimed {
    const char* name;
    const char* scene;
    const char* piece;
    float up;
    const char* item;
    PlantName plant;
    /// Where it is held: on the piece's top, or on the floor before it.
    bool onTop;
    bool accepted;
    /// With no piece: where the pointer was, from the top left, at 1366 by 768 in the room's first view, at the end of
    /// a drag of the thing by itself from where it shows highest, as a plant by its leaves; or else the point of the
    /// room that it was over.
    Vec2 pointer{};
    std::optional<Vec3> over{};
    /// Or else the first thing out of the box that stands here, taken from it and aimed at the point.
    std::optional<Vec2> box{};
    /// Where the thing stands before the drag, rather than where it first is.
    std::optional<Vec3> from{};
};

/// A thing dragged by itself and let go, accepted: with the pointer at a point of the room's first view, or over a
/// point of the room; on a top unless said otherwise.
Aimed Dragged(const char* name, const char* scene, std::variant<PlantName, const char*> what,
              std::variant<Vec2, Vec3> where, bool onTop = true)
{
    Aimed aimed{.name = name, .scene = scene, .onTop = onTop, .accepted = true};
    if (const auto* item = std::get_if<const char*>(&what))
        aimed.item = *item;
    else
        aimed.plant = std::get<PlantName>(what);
    if (const auto* pointer = std::get_if<Vec2>(&where))
        aimed.pointer = *pointer;
    else
        aimed.over = std::get<Vec3>(where);
    return aimed;
}

/// A new plant set down on the floor at a point, then pressed by its leaves and dragged a short way, within where it
/// was seen, to over a point of a top: it stands on that top and is accepted there.
Aimed UpFromTheFloor(const char* name, const char* scene, PlantName plant, Vec3 from, Vec3 over)
{
    Aimed aimed = Dragged(name, scene, plant, over);
    aimed.from = from;
    return aimed;
}

/// The first thing out of the room's box that stands at a point, taken from it and aimed over a point of the room, or
/// with the pointer at a point of the room's first view: held on the top there and accepted.
Aimed FromTheBox(const char* name, const char* scene, Vec2 box, std::variant<Vec2, Vec3> where)
{
    Aimed aimed = Dragged(name, scene, static_cast<const char*>(nullptr), where);
    aimed.box = box;
    return aimed;
}

/// The level 4 office's box, whose first thing is a folder, and the level 7 cafe's box of plant food, a bottle.
constexpr Vec2 kOfficeBox(-3.4F, -11.8F);
constexpr Vec2 kCafesBox(9.2F, -2.6F);

const Aimed kAimed[] = {
    {"AVioletAtTheSinkPedestalIsHeldBeforeIt", "Level_3_New", "washbasin", 0.3F, nullptr, PlantName::African_Violet,
     false, true},
    {"TheTeddyAtTheArmchairSitsOnItsSeat", "Level_1_New", "armchair_teal", 0.7F, "bear", {}, true, true},
    {"AVioletAtTheWallOverTheSinkIsHeldOnItInView", "Level_3_New", "washbasin", 1.1F, nullptr,
     PlantName::African_Violet, true, false},
    {"AMoneyTreeAtTheSideboardsDoorsStandsOnItsTop", "Level_5_New", "sideboard", 0.6F, nullptr, PlantName::Pachira,
     true, true},
    {"AChoronAtTheChimneyBreastStandsOnTheMantel", "Level_5_New", "fireplace", 0.7F, "Choron", {}, true, true},
    {"AChoronAtTheWallJustAboveTheMantelStandsOnIt", "Level_5_New", "fireplace", 1.1F, "Choron", {}, true, true},
    // Low on the chimney breast is the fire: held on the hearth before it, in the flames, it is refused.
    {"AChoronAtTheFireOpeningIsRefusedOnTheHearth", "Level_5_New", "fireplace", 0.2F, "Choron", {}, false, false},
    // Pressed by the leaves, a plant is held by its pot well below the pointer: dragged to a sill, it goes on the sill
    // under the pointer, not on the floor before it with its leaves through the slab.
    Dragged("VegetablesPressedByTheLeavesAndDraggedToTheBlindSillStandOnIt", "Level_1_New", PlantName::Vegetables,
            Vec2(929, 325)),
    Dragged("AFernPressedByItsFrondsAndDraggedToTheKitchenCounterStandsOnIt", "Level_2_New", PlantName::Fern,
            Vec2(592, 255)),
    Dragged("ASnakePlantPressedByItsLeavesAndDraggedToTheSillStandsOnIt", "Level_3_New", PlantName::Snake_plant,
            Vec2(545, 255)),
    // Dragged to the sill just behind its front edge, where its pot would hang over that edge, it stands on the sill
    // just within it.
    Dragged("ASnakePlantDraggedOverTheFrontOfTheSillStandsWithinIt", "Level_3_New", PlantName::Snake_plant,
            Vec2(545, 288)),
    // Standing on the floor before a sill, a plant pressed by its leaves and dragged up to the sill's front edge, low
    // on the slab's thickness, stands on the sill under the pointer, not on the floor under the sill by the radiator.
    UpFromTheFloor("ABasilOnTheFloorDraggedToTheSillsFrontEdgeStandsOnIt", "Level_0_New", PlantName::Basil,
                   Vec3(-0.3F, 0, 6), Vec3(-0.3F, 2.65F, 7.1F)),
    UpFromTheFloor("VegetablesOnTheFloorDraggedToTheBlindSillsFrontEdgeStandOnIt", "Level_1_New", PlantName::Vegetables,
                   Vec3(11.2F, 0, -5), Vec3(12.2F, 2.65F, -5)),
    Dragged("ABookDraggedToTheBottomBoardOfTheBookcaseStandsOnIt", "Level_1_New", "Book", Vec2(250, 440)),
    // At the board's front, over the plinth under it, it stands on the board too, not on the floor inside the plinth.
    Dragged("ABookDraggedToTheFrontOfTheBottomBoardStandsOnIt", "Level_1_New", "Book", Vec2(302, 437)),
    Dragged("ABookDraggedToTheFrontOfTheBottomBoardsMiddleStandsOnIt", "Level_1_New", "Book", Vec2(278, 449)),
    // Aimed at the wall just under a sill's front edge, a plant stands on the floor before the sill, its leaves clear
    // of the slab, rather than under it with its leaves through it.
    Dragged("ASnakePlantAimedJustUnderTheSillsFrontStandsBeforeItClearOfIt", "Level_3_New", PlantName::Snake_plant,
            Vec3(3.3F, 2.3F, 10.8F), false),
    // Aimed low at the wall under a sill, where the floor runs on under the wall, it stands out before the sill's edge
    // too, never on that floor in the wall.
    Dragged("ASnakePlantAimedLowAtTheWallUnderTheSillStandsBeforeIt", "Level_1_New", PlantName::Snake_plant,
            Vec2(775.49F, 277.33F), false),
    Dragged("AMoneyTreeAimedLowAtTheWallUnderTheOtherSillStandsBeforeIt", "Level_1_New", PlantName::Pachira,
            Vec2(960.47F, 376.89F), false),
    // Dragged to the floor just before the radiator under the sill, it stands out before the sill's edge too.
    Dragged("ASnakePlantDraggedToTheFloorBeforeTheRadiatorStandsClearOfTheSill", "Level_3_New", PlantName::Snake_plant,
            Vec2(545, 318), false),
    // Low on the bed's footboard, beside the chest, the bed's top is hidden behind the footboard: the plant stands on
    // the floor before the bed's foot.
    Dragged("AZamioculcasAimedLowAtTheFootboardStandsOnTheFloorBeforeIt", "Level_5_New", PlantName::Zamioculcas,
            Vec3(9.2F, 1.1F, 6.45F), false),
    // Low on a bed's side or foot, on its frame below the covers, a plant of any size stands on the floor before it,
    // which is nearer the pointer than the bed's top; on the covers, it stands on the bed.
    Dragged("AYuccaAimedAtTheBedsFrameStandsOnTheFloorBesideIt", "Level_10_New", PlantName::Yucca,
            Vec3(17.35F, 0.6F, 12), false),
    Dragged("AZamioculcasAimedAtTheBedsFrameStandsOnTheFloorBesideIt", "Level_0_New", PlantName::Zamioculcas,
            Vec3(7.1F, 0.7F, 5.3F), false),
    Dragged("AMoneyTreeAimedAtTheFrameOfTheBedsFootStandsOnTheFloorBeforeIt", "Level_2_New", PlantName::Pachira,
            Vec3(-9, 1.1F, 2.75F), false),
    Dragged("AFicusAimedAtTheSingleBedsFrameStandsOnTheFloorBesideIt", "Level_8_New", PlantName::Ficus,
            Vec3(17.2F, 0.6F, 12.5F), false),
    // A bed's frame shows up to a little above the middle of its body, under the rounded edge of the covers: a plant
    // aimed at the top of the frame stands on the floor beside the bed too.
    Dragged("ABegoniaAimedAtTheDoubleBedsFrameStandsOnTheFloorBesideIt", "Level_5_New", PlantName::Begonia,
            Vec3(8.7F, 1.1F, 9.5F), false),
    Dragged("ABegoniaAimedAtTheTopOfTheDoubleBedsFrameStandsOnTheFloorBesideIt", "Level_5_New", PlantName::Begonia,
            Vec3(8.7F, 1.4F, 9.5F), false),
    Dragged("AYuccaAimedAtTheBedsCoversStandsOnTheBed", "Level_2_New", PlantName::Yucca, Vec3(-12.55F, 1.8F, 5)),
    // Aimed at the kitchen shelf's board just behind its front edge, a tea tin lies wholly on the board, just within
    // that edge, rather than hang over it: the strip it would hang over is a few pixels deep.
    Dragged("ATeaTinAimedAtTheShelfJustBehindItsFrontEdgeLiesWithinIt", "Level_5_New", "BoxForKitchen",
            Vec3(-3, -5.84F, 12.2F)),
    // Aimed at the post just beside the shelf's right end, where the line of sight has just passed over the board, a
    // tea tin stands on the shelf at that end, not on the floor before the post far below.
    Dragged("ATeaTinAimedAtThePostBesideTheShelfsEndStandsOnTheShelf", "Level_5_New", "BoxForKitchen",
            Vec3(1.3F, -6.3F, 13.75F)),
    // Just past the raised bed's end, behind it, a seedling would show over the end with its pot hidden, as if it
    // stood in the bed: it is held over the end instead, refused.
    {.name = "ASeedlingAimedJustPastTheRaisedBedsEndIsHeldOverIt",
     .scene = "Level_5_New",
     .item = "Seedling",
     .onTop = true,
     .accepted = false,
     .over = Vec3(8.3F, -10.2F, -12.1F)},
    // Gran's sun hat is wider than the garden bench's seat is deep: aimed anywhere along the seat, it lies across its
    // middle, between the arms, at the height of the seat that it started on.
    Dragged("GransHatDraggedAlongTheBenchsSeatLiesAcrossIt", "Level_5_New", "straw_sun_hat", Vec3(6.8F, -10, -5.3F),
            false),
    // The trolley's rail is seen through: aimed at the front of its top, just behind the rail or at the rail itself,
    // a bottle stands on the top, never on the floor before the trolley.
    Dragged("ABottleAimedAtTheFrontOfTheTrolleysTopStandsOnIt", "Level_4_New", "Bottle", Vec3(-3.6F, 2.68F, 3.45F)),
    Dragged("ABottleAimedAtTheTrolleysFrontRailStandsOnItsTop", "Level_4_New", "Bottle", Vec3(-3.6F, 3.1F, 3.13F)),
    Dragged("ABottleAimedAtTheTrolleysTopUnderItsRailStandsBehindIt", "Level_4_New", "Bottle",
            Vec3(-3.6F, 2.68F, 3.2F)),
    Dragged("ABottleAimedAtTheTrolleysTopJustBehindItsRailStandsClearOfIt", "Level_4_New", "Bottle",
            Vec3(-3.6F, 2.68F, 3.3F)),
    // Dragged to the front half of the top, or to its right end before the glasses, it stands there once let go.
    Dragged("ABottleDraggedToTheFrontHalfOfTheTrolleysTopStaysOnIt", "Level_4_New", "Bottle", Vec3(-4.4F, 2.68F, 3.5F)),
    Dragged("ABottleDraggedToTheTrolleysRightEndStaysOnIt", "Level_4_New", "Bottle", Vec3(-2.7F, 2.68F, 3.6F)),
    // The sofa is seen from behind: its backrest hides its seat.
    Dragged("TheTeddyDraggedToTheSofasBackIsHeldBeforeItInView", "Level_1_New", "bear", Vec2(450, 415), false),
    // Aimed at the front edge of the writing desk's top, a folder from the box lies on the top just within that edge,
    // not half over it, as when aimed at the desk's front just under it.
    FromTheBox("AFolderAimedAtTheWritingDesksFrontEdgeLiesWithinIt", "Level_4_New", kOfficeBox, Vec3(2, 2.44F, -6.92F)),
    FromTheBox("AFolderAimedJustUnderTheWritingDesksTopLiesWithinItsFrontEdge", "Level_4_New", kOfficeBox,
               Vec3(2, 2.2F, -6.9F)),
    // Aimed at the window just above the back edge of the long table under it, a bottle stands on the table's top,
    // not on the floor hidden under the table nor on the window's narrow sill.
    FromTheBox("ABottleAimedAtTheWindowJustAboveTheLongTableStandsOnIt", "Level_7_New", kCafesBox, Vec2(965, 225)),
    FromTheBox("ABottleAimedAtTheWindowAboveTheLongTablesMiddleStandsOnIt", "Level_7_New", kCafesBox, Vec2(985, 209)),
};

struct AimedAt : testing::TestWithParam<Aimed>, RoomPlay {
    AimedAt() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam().scene}) {}

    /// The body of the piece, and the middle of its front.
    static std::pair<const Collider*, Vec3> FrontOf(const Entity& piece)
    {
        // A piece's body is the largest of its blocks: a fireplace also keeps its hearth clear with one.
        const Collider* body = piece.Find<Collider>();
        const auto volume = [](const Collider* box) {
            const Vec3 size = box->WorldBounds().Size();
            return size.x * size.y * size.z;
        };
        for (const Collider* each : piece.FindAllInChildren<Collider>())
            if (!piece.Find<Collider>() && each->entity().layer == Layers::kBlock &&
                (!body || volume(each) > volume(body)))
                body = each;
        const engine::Solid box = body->WorldShape();
        return {body, box.center - box.rotation * engine::kForward * box.halfExtents.z};
    }

    /// A top that the thing, its leaves too, would reach into with its foot there.
    static std::string TopThrough(const Entity& thing, Vec3 foot)
    {
        engine::Bounds spread = thing.Get<Collider>().WorldBounds();
        for (const Collider* part : thing.FindAllInChildren<Collider>())
            if (part->entity().layer == Layers::kFoliage)
                spread.Enclose(part->WorldBounds());
        const Vec3 offset = foot - thing.Position();
        const engine::Bounds at{spread.min + offset + engine::kUp * 0.1F, spread.max + offset};
        for (const Collider* top : engine::Physics::Get().Overlap(engine::Solid::Box(at), Layers::kSurface))
            if (!top->entity().IsWithin(thing) && IsShown(*top) && top->WorldBounds().min.y > foot.y)
                return NameOf(*top);
        return "";
    }

    /// Takes the thing by itself where it shows highest and drags it to the pointer: it stands on what is under the
    /// pointer, in view, and goes down there.
    void DraggedThere(const Aimed& aimed)
    {
        const Entity* lowest = nullptr;
        if (aimed.item)
            for (const MovableItem* each : host.Root().FindAllInChildren<MovableItem>())
                if (each->entity().name == aimed.item && each->entity().IsActive() &&
                    (!lowest || each->entity().Position().y < lowest->Position().y))
                    lowest = &each->entity();
        const Entity& thing = lowest ? *lowest : TakePlant(Assets::PlantOf(aimed.plant)).entity();
        host.Wait(1);
        if (aimed.from) {
            ASSERT_TRUE(player.CarryTo(*aimed.from));
            ASSERT_TRUE(player.SetDown()) << "not set down where it stands first";
            host.Wait(0.5F);
        }
        const Vec3 stood = lowest || aimed.from ? thing.Position() : Hand().Target();
        const Vec2 pixel = aimed.over ? Vec2(engine::Camera::Main->WorldToScreen(*aimed.over))
                                      : Vec2(aimed.pointer.x, 768 - aimed.pointer.y);
        const auto under = CarryTarget::Find(engine::Camera::Main->ScreenPointToRay(pixel), thing);
        ASSERT_TRUE(under);
        const engine::Bounds body = thing.Get<Collider>().WorldBounds();
        const Vec2 from(engine::Camera::Main->WorldToScreen(
            {body.Center().x, body.max.y - 0.15F * body.Size().y, body.Center().z}));
        SCOPED_TRACE(testing::Message() << "under the pointer " << under->foot.x << ", " << under->foot.y << ", "
                                        << under->foot.z << "; pressed at " << from.x << ", " << 768 - from.y);
        player.pointer.Down(from);
        constexpr int kFrames = 20;
        for (int frame = 1; frame <= kFrames; ++frame)
            player.pointer.MoveTo(glm::mix(from, pixel, float(frame) / kFrames));
        host.Step();
        ASSERT_TRUE(Hand().Carried()) << "not taken";
        const Vec3 held = Hand().Target();
        EXPECT_NEAR(held.y, under->foot.y, 0.02F) << "held at " << held.x << ", " << held.y << ", " << held.z;
        EXPECT_EQ(held.y > stood.y + 0.3F, aimed.onTop) << "held at " << held.x << ", " << held.y << ", " << held.z;
        EXPECT_FALSE(HeldInSight::HiddenBy(dynamic_cast<const Carriable&>(*Hand().Carried()), held));
        EXPECT_EQ(TopThrough(thing, held), "") << "grows through it";
        player.pointer.Up();
        host.Wait(0.5F);
        EXPECT_EQ(!Hand().isMoving, aimed.accepted) << "set down";
        if (aimed.accepted) {
            EXPECT_LT(glm::distance(thing.Position(), held), 0.01F) << "where it was held";
        }
    }

    /// Takes the first thing out of the box and aims it at the point: it is held on what is there, in view, and goes
    /// down there.
    void TakenOutAndHeldThere(const Aimed& aimed)
    {
        for (const BoxOnLevel* box : host.Root().FindAllInChildren<BoxOnLevel>())
            if (glm::distance(Vec2(box->entity().Position().x, box->entity().Position().z), *aimed.box) < 0.5F) {
                ASSERT_TRUE(player.TakeFrom(box->entity()));
            }
        ASSERT_TRUE(Hand().Carried()) << "nothing taken out of the box";
        auto& thing = dynamic_cast<Carriable&>(*Hand().Carried());
        const Vec2 pixel = aimed.over ? Vec2(engine::Camera::Main->WorldToScreen(*aimed.over))
                                      : Vec2(aimed.pointer.x, 768 - aimed.pointer.y);
        const auto under = CarryTarget::Find(engine::Camera::Main->ScreenPointToRay(pixel), thing.entity());
        ASSERT_TRUE(under);
        const Vec3 foot = under->foot;
        SCOPED_TRACE(testing::Message() << "held at " << foot.x << ", " << foot.y << ", " << foot.z);
        EXPECT_FALSE(HeldInSight::HiddenBy(thing, foot));
        // Aimed by the pointer, a top is one well above the floor.
        EXPECT_EQ(foot.y > (aimed.over ? aimed.over->y : 1.0F) - 0.5F, aimed.onTop);
        EXPECT_EQ(thing.CheckIfCanPlace(foot), aimed.accepted);
        ASSERT_TRUE(player.CarryTo(foot));
        EXPECT_EQ(player.SetDown(), aimed.accepted);
    }
};

INSTANTIATE_TEST_SUITE_P(Placement, AimedAt, testing::ValuesIn(kAimed),
                         [](const testing::TestParamInfo<Aimed>& info) { return std::string(info.param.name); });

// Aimed at a piece of furniture, the thing is held on its top or before it, in view, and what the check says there is
// what the drop does.
TEST_P(AimedAt, IsHeldOnTheTopOrBeforeIt)
{
    const Aimed& aimed = GetParam();
    host.SettleAtTheFirstWindowSize();
    if (aimed.over)
        ShowFloor(host, aimed.over->y > 0);
    if (aimed.box) {
        TakenOutAndHeldThere(aimed);
        return;
    }
    if (!aimed.piece) {
        DraggedThere(aimed);
        return;
    }
    const Entity& piece = Named(aimed.piece);
    ShowFloor(host, piece.Position().y > 0);
    if (aimed.item) {
        ASSERT_TRUE(player.PickUp(Named(aimed.item)));
    } else {
        TakePlant(Assets::PlantOf(aimed.plant));
        host.Wait(1);
    }
    auto& thing = dynamic_cast<Carriable&>(*Hand().Carried());
    const auto [body, face] = FrontOf(piece);
    const engine::Bounds box = body->WorldBounds();
    Vec3 point = face;
    point.y = box.min.y + aimed.up * box.Size().y;
    if (aimed.up > 1) {
        // On the wall behind, seen over the top's back edge.
        const auto wall = engine::Physics::Get().Raycast({point, glm::normalize(box.Center() - face) * Vec3(1, 0, 1)},
                                                         20, Layers::kBlock);
        ASSERT_TRUE(wall);
        point = wall->point;
    }
    const Vec2 pixel(engine::Camera::Main->WorldToScreen(point));
    const auto target = CarryTarget::Find(engine::Camera::Main->ScreenPointToRay(pixel), thing.entity());
    ASSERT_TRUE(target);
    const Vec3 foot = target->foot;
    SCOPED_TRACE(testing::Message() << "held at " << foot.x << ", " << foot.y << ", " << foot.z << ", pixel " << pixel.x
                                    << ", " << 768 - pixel.y);
    EXPECT_FALSE(HeldInSight::HiddenBy(thing, foot));
    float top = box.max.y;
    for (const Collider* board : piece.FindAllInChildren<Collider>())
        if (board->entity().layer == Layers::kSurface)
            top = std::max(top, board->WorldBounds().max.y);
    if (aimed.onTop) {
        EXPECT_NEAR(foot.y, top, 0.02F) << "on the top of " << aimed.piece;
    } else {
        // Refused, it may rest on what is low enough to step over before the piece, as on a hearth.
        const float low = aimed.accepted ? 0.02F : PlacementCheck::kStepOver + 0.06F;
        EXPECT_NEAR(foot.y, box.min.y, low) << "on the floor before " << aimed.piece;
    }
    EXPECT_EQ(thing.CheckIfCanPlace(foot), aimed.accepted);
    // Taken by its Move handle, it follows the pointer there.
    player.pointer.Down(Hand().control->move->Get<engine::Rect>().ScreenCenter());
    player.pointer.Up();
    player.pointer.MoveTo(pixel + Hand().Grip());
    host.Wait(0.3F);
    EXPECT_LT(glm::distance(Hand().Target(), foot), 0.05F) << "held where the check was made";
    EXPECT_EQ(player.SetDown(), aimed.accepted);
}

// Gran's sun hat is wider than the garden bench's seat is deep: aimed at any point of the seat clear of the arms, it
// lies across the seat's middle, accepted.
TEST(GardenBench, GransHatAimedAnywhereOnTheSeatLiesOnIt)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_5_New"});
    play.host.SettleAtTheFirstWindowSize();
    ShowFloor(play.host, false);
    const Entity& hat = Named("straw_sun_hat");
    ASSERT_TRUE(play.player.PickUp(hat));
    auto& thing = dynamic_cast<Carriable&>(*RoomPlay::Hand().Carried());
    // The seat, between the arms less half the hat, at its height, and the face of the backrest above it, down to the
    // narrow gap between the seat and the backrest's lowest slat, through which the ground behind shows.
    constexpr float kSeat = -10;
    std::vector<Vec3> aims;
    for (float x = 4.5F; x <= 6.7F; x += 0.2F) {
        for (float z = -6.1F; z <= -4.5F; z += 0.2F)
            aims.emplace_back(x, kSeat, z);
        for (float y = kSeat + 0.1F; y <= kSeat + 1.6F; y += 0.1F)
            aims.emplace_back(x, y, -4.31F);
    }
    int faults = 0;
    std::ostringstream first;
    for (const Vec3& aim : aims) {
        const Vec2 pixel(engine::Camera::Main->WorldToScreen(aim));
        const auto target = CarryTarget::Find(engine::Camera::Main->ScreenPointToRay(pixel), hat);
        ASSERT_TRUE(target);
        if (std::abs(target->foot.y - kSeat) < 0.02F && thing.CheckIfCanPlace(target->foot))
            continue;
        if (faults++ == 0)
            first << "aimed at " << aim.x << ", " << aim.y << ", " << aim.z << " held at " << target->foot.x << ", "
                  << target->foot.y << ", " << target->foot.z;
    }
    EXPECT_EQ(faults, 0) << first.str();
}

// What lies low on a top, as a keyboard on a desk, is in the way of a thing set down over it there, however thick
// that thing is: a computer mouse is never laid over the keys.
TEST(LowOnATop, AComputerMouseOverTheKeyboardIsRefused)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_3_New"});
    play.host.Wait(1);
    ASSERT_TRUE(play.player.PickUp(Named("wired_mouse")));
    auto& mouse = dynamic_cast<Carriable&>(*RoomPlay::Hand().Carried());
    for (const float along : {1.8F, 2.4F, 3.0F})
        EXPECT_FALSE(mouse.CheckIfCanPlace({15, 2.5F, along})) << along;
    EXPECT_TRUE(mouse.CheckIfCanPlace({15, 2.5F, 1})) << "beside it";
}

// The drinks trolley's top, within its rail and short of the glasses at its right end: a bottle aimed at any point of
// it, the posts that hold the rail before it, is held on the top, in view, never on the shelf under it or the floor.
TEST(DrinksTrolley, ABottleAimedAnywhereOnTheTopStandsOnIt)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_4_New"});
    play.host.SettleAtTheFirstWindowSize();
    const Entity* bottle = nullptr;
    for (const MovableItem* each : play.host.Root().FindAllInChildren<MovableItem>())
        if (each->entity().name == "Bottle" && each->entity().IsActive())
            bottle = &each->entity();
    ASSERT_TRUE(bottle);
    ASSERT_TRUE(play.player.PickUp(*bottle));
    auto& thing = dynamic_cast<Carriable&>(*RoomPlay::Hand().Carried());
    constexpr float kTop = 2.68F;
    std::vector<Vec3> aims;
    for (float x = -5.2F; x <= -2.6F; x += 0.2F)
        for (float z = 3.3F; z <= 4.7F; z += 0.2F)
            aims.emplace_back(x, kTop, z);
    int faults = 0;
    std::ostringstream first;
    for (const Vec3& aim : aims) {
        const Vec2 pixel(engine::Camera::Main->WorldToScreen(aim));
        const auto target = CarryTarget::Find(engine::Camera::Main->ScreenPointToRay(pixel), *bottle);
        ASSERT_TRUE(target);
        const Vec3 foot = target->foot;
        // Beside a post or the glasses it may be refused, but on the top, where the player sees why.
        if (std::abs(foot.y - kTop) < 0.02F && !HeldInSight::HiddenBy(thing, foot))
            continue;
        if (faults++ == 0)
            first << "aimed at " << aim.x << ", " << aim.z << " held at " << foot.x << ", " << foot.y << ", " << foot.z;
    }
    EXPECT_EQ(faults, 0) << faults << " of " << aims.size() << " aims, the first " << first.str();
}

} // namespace

} // namespace game
