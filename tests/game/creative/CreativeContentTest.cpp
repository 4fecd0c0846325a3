/*
 * Checks the contents of the creative rooms' presets against the catalogue. The first tests read
 * the new progress and the catalogue's JSON without a running game: they count each preset's rows
 * by list, match the GUIDs in use with those on offer, and compare models vertex by vertex. The
 * last test runs once for each level in a started room, finds the thing that stands where a preset
 * row puts it, and asks that thing whether it could be placed there.
 */
#include "engine/core/Json.h"
#include "engine/model/Models.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/save/NewProgress.h"
#include "game/room/carry/IMovable.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/scenes/creative/CatalogueFiles.h"
#include "game/scenes/room/RoomThings.h"
#include "support/GameHost.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace game {

namespace {

struct PresetFigures {
    std::map<int, int> rowsByList;
    int rowsWithoutGuid = 0;
    std::vector<int> listsOfWorkingRows;

    bool operator==(const PresetFigures&) const = default;
};

// Indexed by level. Level 2, for one, has 59 rows from list 2, one from list 8 and one from list
// 0; one row has no GUID, and the one working row comes from list 8.
const PresetFigures kFigures[] = {
    {{{0, 26}}, 1},
    {{{1, 30}}},
    {{{2, 59}, {8, 1}, {0, 1}}, 1, {8}},
    {{{3, 43}}, 0, {3}},
    {{{4, 36}, {3, 1}}, 0, {4}},
    {{{5, 79}, {0, 6}}, 6},
    {{{6, 40}, {5, 10}}},
    {{{7, 60}}},
    {{{8, 122}, {5, 4}, {0, 1}}, 1},
    {{{9, 90}, {7, 5}, {0, 2}, {5, 2}}, 2},
    {{{10, 75}, {8, 39}, {5, 16}, {3, 14}, {7, 5}, {9, 4}, {1, 4}, {2, 4}, {6, 3}, {0, 1}, {4, 1}}, 0, {8}},
    {{{11, 54}, {10, 11}, {8, 6}, {6, 5}, {7, 4}, {9, 2}, {5, 1}, {2, 1}, {1, 1}}}};

/// Every corner and colour of a model.
void Describe(const engine::Model& model, std::vector<float>& look)
{
    for (const engine::ModelPiece& piece : model.pieces)
        for (const auto& [at, normal, color] : piece.mesh->vertices)
            look.insert(look.end(), {at.x, at.y, at.z, color.r, color.g, color.b});
    // Parts follow the model's own pieces, so the numbers come in a fixed order and two looks can
    // be compared as plain vectors.
    for (const engine::Model& part : model.parts)
        Describe(part, look);
}

TEST(CreativeContent, ANewProgressHoldsThePresetsAndTheyUseTheWholeCatalogue)
{
    const PlayerProgress progress = NewProgress();
    std::set<std::string> used;
    for (int level = 0; level < Levels::kCount; ++level) {
        PresetFigures found;
        for (const MovableItems& row :
             progress.CreativeModeProgresses.Find(Levels::CreativeScene(level))->movableItems) {
            ++found.rowsByList[row.levelNumber];
            if (row.isWorkingItem && row.isWorking)
                found.listsOfWorkingRows.push_back(row.levelNumber);
            if (row.ItemGUID.empty())
                ++found.rowsWithoutGuid;
            else
                used.insert(row.ItemGUID);
        }
        EXPECT_TRUE(found == kFigures[level]) << "level " << level;
    }
    std::set<std::string> offered;
    for (const auto& list : TheCatalogue())
        for (const ItemsForCreativeModeSO& item : list)
            offered.insert(item.guid);
    EXPECT_EQ(used.size(), 565U);
    // Equal sets work both ways: a GUID that no preset uses fails as surely as one that the
    // catalogue lacks.
    EXPECT_TRUE(used == offered);
    // The levels run from 0 to kCount - 1, so kCount itself must give an empty progress.
    EXPECT_TRUE(CreativeModeProgress(Levels::kCount).movableItems.empty());
}

TEST(CreativeContent, EachGuidHasOneLookAndEachLookOneGuid)
{
    std::map<std::string, std::string> modelOfGuid;
    std::set<std::vector<float>> looks;
    for (int level = 0; level < Levels::kCount; ++level) {
        std::set<std::string> inList;
        for (const engine::Json& entry : engine::Json::Load("catalogue/" + std::to_string(level) + ".json").Items()) {
            const auto guid = entry["guid"].As<std::string>();
            const auto model = ModelOf(entry).As<std::string>();
            EXPECT_TRUE(inList.insert(guid).second) << model << " stands twice in list " << level;
            // The first model seen for a GUID stays in the map, so a GUID met again in another
            // list must name that same model.
            const auto [known, isNew] = modelOfGuid.emplace(guid, model);
            EXPECT_EQ(known->second, model);
            std::vector<float> look;
            Describe(engine::Models::Get(model), look);
            // Only a new GUID adds its look. One that returns in a later list would otherwise
            // clash with itself.
            EXPECT_TRUE(!isNew || looks.insert(std::move(look)).second) << model << " looks like another item";
        }
    }
}

struct Presets : testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(CreativeContent, Presets, testing::Range(0, Levels::kCount));

TEST_P(Presets, EveryRowStandsWhereAPlayerCouldHavePutIt)
{
    support::GameHost host({.scene = Levels::CreativeScene(GetParam())});
    const std::vector<IMovable*> things = host.Root().FindAllInChildren<IMovable>();
    std::vector<MovableItems> rows = CreativeModeProgress(GetParam()).movableItems;
    // Rows without a GUID put nothing in the room, so they have to go before the counts are
    // compared.
    std::erase_if(rows, [](const MovableItems& row) { return row.ItemGUID.empty(); });
    ASSERT_EQ(things.size(), rows.size());

    const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance;
    for (int floor = 0; floor < (floors ? 2 : 1); ++floor) {
        host.Wait(1);
        for (const MovableItems& row : rows) {
            const Vec3 place(row.worldPositionX, row.worldPositionY, row.worldPositionZ);
            // Rows above height 0 belong to the second floor and wait for its pass. A room without
            // the switch has a single pass and skips no row.
            if (floors && floors->ShowsSecondFloor() != (place.y > 0))
                continue;
            const auto thing = std::ranges::find_if(things, [&](const IMovable* other) {
                return other->itemGUID == row.ItemGUID && glm::distance(other->entity().Position(), place) < 0.001F;
            });
            if (thing == things.end()) {
                ADD_FAILURE() << row.ItemGUID << " has fallen";
                continue;
            }
            // A shelf is one box, so what stands on its boards would count as being in its way.
            const bool isShelf = std::ranges::count((*thing)->entity().Children(), "Surface", &Entity::name) > 1;
            EXPECT_TRUE(isShelf || (*thing)->CheckIfCanPlace(place)) << (*thing)->entity().name << " " << row.ItemGUID;
            // This holds one way only: a thing may be on though its row says off.
            EXPECT_TRUE((*thing)->isWorking || !row.isWorking) << row.ItemGUID << " is off";
        }
        if (floors)
            floors->SwitchFloor();
    }
}

} // namespace

} // namespace game
