/*
 * Grows a small plant from JSON written here, to see how a skin's changes spread between organs
 * and that faulty ones throw. Both tests go through Grown, which reads the organs together with
 * the changes and returns the first mesh.
 */
#include "engine/core/ContentError.h"
#include "game/foundation/assets/growth/GrowPlant.h"
#include "game/foundation/assets/growth/OrganReader.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Json;

constexpr auto kOrgans = R"({
    "leaf": {"habit": "leaf", "shape": "plain", "length": 1, "curl": 0, "fold": 0, "color": "#00ff00"},
    "bract": {"like": "leaf", "color": "#ff0000"},
    "plant": {"habit": "rosette", "bears": {"bract": {"jitter": 0}}}})";

engine::Mesh Grown(std::string_view organs, std::string_view changes)
{
    const OrganReader reader(Json::Parse(R"({"plain": [[0, 0, 0], [0.5, 1, 0.5], [1, 0, 1]]})", "leaves"));
    const Json skin = Json::Parse(changes, "skin");
    const auto root = reader.Read(Json::Parse(organs, "organs"), skin);
    // This must follow the reading, since a key counts as unread until then. It is how a misspelt
    // organ such as "leef" is noticed.
    skin.RejectUnreadKeys();
    return *GrowPlant(*root, 1).pieces.at(0).mesh;
}

// The bract is like the leaf, so it grows to length 2 as well, yet keeps its own red when the leaf
// turns blue.
TEST(Growth, ASkinsChangeReachesTheOrgansThatAreLikeTheChangedOne)
{
    const engine::Mesh mesh = Grown(kOrgans, R"({"leaf": {"length": 2, "color": "#0000ff"}})");
    EXPECT_NEAR(mesh.GetBounds().max.y, 2, 0.05);
    EXPECT_GT(mesh.vertices.at(0).color.r, 0.5F) << "what it sets itself stays";
}

TEST(Growth, FaultyOrgansAreRejected)
{
    for (const char* changes : {R"({"leef": {}})", R"({"leaf": {"ribs": 3}})", R"({"leaf": {"shape": "star"}})",
                                R"({"leaf": {"rows": 0}})", R"({"leaf": {"paint": {"tartan": ["#ffffff", 1]}}})",
                                R"({"plant": {"bears": {"plant": {}}}})", R"({"plant": {"radius": []}})"})
        EXPECT_THROW(Grown(kOrgans, changes), engine::ContentError) << changes;
}

} // namespace
} // namespace game
