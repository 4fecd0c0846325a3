/*
 * Builds a room's things from its JSON entries. AddThings takes a whole list: for each spot of an
 * entry it calls AddThing, notes the role, and fills the thing if it is a box. AddThing finds the
 * entry's kind in kMakers, fetches the model that the same key names, and hands it to that kind's
 * maker before it adds motion. Pack comes back through AddThing for the contents of a box, placing
 * them from the box's own position rather than from an "at".
 */
#include "game/scenes/room/RoomThings.h"

#include "engine/model/Models.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/pets/AnimalAIClick.h"
#include "game/scenes/room/RoomMotion.h"
#include "game/scenes/room/RoomReading.h"
#include "game/scenes/things/Devices.h"
#include "game/scenes/things/Items.h"
#include "game/scenes/things/Pets.h"

#include <functional>

namespace game {

namespace {

using engine::Json;

/// Packed items wait in their box's place, each a hair above the last: a start position is a key in the save.
constexpr float kPackingStep = 0.01F;
// Used for a pet whose entry gives no "roams" of its own.
constexpr float kRoamRadius = 7;

// An entry without "forPets" is Misc, which pets have no named use for here.
MovingItemType ReadPetUse(const Json& entry)
{
    using enum MovingItemType;
    const auto use = entry.Find("forPets");
    return use ? use->AsOneOf<MovingItemType>({{"Bed", Bed}, {"CatBowl", CatBowl}, {"ScratchPost", ScratchPost}})
               : Misc;
}

using Maker = Entity& (*)(Entity& parent, const Thing& thing, const Json& entry);

// The key does two jobs: its presence picks the maker, and its value names the model. The order
// matters for an entry with more than one of these keys, as KindOf takes the first match. A new
// kind belongs in KindOf's message too, which spells the keys out.
const std::pair<const char*, Maker> kMakers[] = {
    {"item",
     [](Entity& parent, const Thing& thing, const Json& entry) -> Entity& {
         return AddItem(parent, thing, ItemKind::Plain, ReadPetUse(entry));
     }},
    {"big",
     [](Entity& parent, const Thing& thing, const Json&) -> Entity& { return AddItem(parent, thing, ItemKind::Big); }},
    {"trash",
     [](Entity& parent, const Thing& thing, const Json&) -> Entity& {
         return AddItem(parent, thing, ItemKind::Trash);
     }},
    {"can",
     [](Entity& parent, const Thing& thing, const Json& entry) -> Entity& {
         return AddTrashCan(parent, thing, entry.Get("carriable", true),
                            entry.Get("arrow", std::string("Carry_IntoBin")));
     }},
    {"lamp",
     [](Entity& parent, const Thing& thing, const Json& entry) -> Entity& {
         return AddLamp(parent, thing, entry.Get("twoSteps", false) ? LampKind::TwoSteps : LampKind::OneStep,
                        entry.Get("on", false));
     }},
    {"candle",
     [](Entity& parent, const Thing& thing, const Json& entry) -> Entity& {
         return AddLamp(parent, thing, LampKind::Candle, entry.Get("on", false));
     }},
    {"humidifier",
     [](Entity& parent, const Thing& thing, const Json& entry) -> Entity& {
         return AddHumidifier(parent, thing, entry.Get("on", false));
     }},
    {"bucket",
     [](Entity& parent, const Thing& thing, const Json&) -> Entity& { return AddWaterBucket(parent, thing); }},
    {"pet",
     [](Entity& parent, const Thing& thing, const Json& entry) -> Entity& {
         return AddPet(parent, thing, entry.Get("roams", kRoamRadius)).entity();
     }},
    {"box", [](Entity& parent, const Thing& thing, const Json&) -> Entity& { return AddBox(parent, thing); }},
};

// An entry that has several spots or a "count" notes each of its copies under the same role.
void NoteRole(const Json& entry, Entity& thing, RoomRoles& roles)
{
    if (const auto role = entry.Find("role"))
        roles.Add(role->As<std::string>(), thing);
}

// The contents become siblings of the box, not its children, so the box must already have a parent
// and stand in its final place.
void Pack(BoxOnLevel& box, const Json& contents, RoomRoles& roles)
{
    Entity& parent = *box.entity().Parent();
    for (const Json& entry : contents.Items())
        for (int copy = 0; copy < entry.Get("count", 1); ++copy) {
            // Counted from what the box holds already, so the height goes on rising from one entry
            // to the next: the first item lies 0.01 above the box, and one that finds two packed
            // lies 0.03 above.
            const float lift = kPackingStep * static_cast<float>(box.itemsInBox.size() + 1);
            Entity& item =
                AddThing(parent, entry, box.entity().LocalPosition() + engine::kUp * lift, entry.Get("yaw", 0.0F));
            PackInBox(box, item, engine::Models::Get(ModelOf(entry)));
            NoteRole(entry, item, roles);
        }
    // Checked after the loops, so that it catches a list whose counts are all 0 as well as an
    // empty one.
    if (box.itemsInBox.empty())
        contents.Fail("a box holds at least one thing");
}

const std::pair<const char*, Maker>& KindOf(const Json& entry)
{
    for (const auto& kind : kMakers)
        if (entry.Has(kind.first))
            return kind;
    entry.Fail("expected one of the keys item, big, trash, can, lamp, candle, humidifier, bucket, pet, box");
}

} // namespace

Json ModelOf(const Json& entry)
{
    return entry[KindOf(entry).first];
}

Entity& AddThing(Entity& parent, const Json& entry, Vec3 position, float yaw)
{
    const engine::Model& model = engine::Models::Get(ModelOf(entry));
    Entity& thing = KindOf(entry).second(parent, {entry.Get("name", model.name), model, position, yaw}, entry);
    // Only its look moves: its own pose is the player's to set, and is saved.
    Entity* visual = thing.FindDescendant("Visual");
    // The distance from the parent's origin serves as the variety: a thing at [3, 0, 4] gets 5.
    // Copies that stand equally far away get the same value.
    AddMotion(visual ? *visual : thing, entry, glm::length(position));
    return thing;
}

void AddThings(Entity& parent, const std::vector<Json>& entries, Vec3 origin, RoomRoles& roles)
{
    for (const Json& entry : entries)
        for (const Spot& spot : ReadSpots(entry, origin)) {
            Entity& thing = AddThing(parent, entry, spot.position, spot.yaw);
            NoteRole(entry, thing, roles);
            // Only boxes are asked for "holds". By now the box has its position, from which Pack
            // works out those of its contents.
            if (auto* box = thing.Find<BoxOnLevel>())
                Pack(*box, entry["holds"], roles);
        }
}

} // namespace game
