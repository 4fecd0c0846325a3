/*
 * Builds models from short text lines and checks the meshes, parts and volumes that come out. The
 * first tests pass lines written on the spot and measure the geometry: enclosed volume, coarser
 * copies, and placement by groups. The later ones fetch named models, with overrides after the
 * name, and check that unused ones are forgotten. The last two go through every model by name and
 * hold it to the rules for surfaces and parts.
 */
#include "engine/model/Models.h"

#include "engine/core/ContentError.h"
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

Model Build(const std::string& lines)
{
    return Models::Build(Json::Parse('[' + lines + ']', "test.json"));
}

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 1e-3F) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Models, SolidsAreClosedAndFaceOutward)
{
    // The volumes follow from the sizes. The wall is 4 * 3 * 1 = 12, less holes of 2 and 1.5 that
    // overlap by 0.25, which leaves 8.75. The two stairs are 1 and 2 high, each 1 wide and 1 deep,
    // which makes 3.
    const std::pair<std::string, float> volumes[] = {
        {"box 1,2,3 round 0", 6},
        {"box 2,2,2 round .4", 7.2F},
        {"box 1,1,1 round 0 at 2,0,0 mx", 2},
        {"slab 2,1,2 round .2", 3.96F},
        {"cyl 1,2 round .1", 6.2F},
        {"cone 1,3", 3.1F},
        {"ball 1", 4.1F},
        {"torus 2,.5", 8.9F},
        {"tube .5 0,0,0 0,0,4", 3.1F},
        {"prism 1 0,0 0,2 1,2 1,1 2,1 2,0", 3},
        {"pillow 2,1,2", 2.4F},
        {"wall 4,3,1 hole 0,1,2,1 hole 1,0,1,1.5", 8.75F},
        {"stairs 1,2,2 steps 2", 3},
    };
    for (const auto& [line, expected] : volumes) {
        const Model model = Build('"' + line + " red\"");
        const Mesh& mesh = *model.pieces.at(0).mesh;
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& a = mesh.vertices[mesh.indices[i]];
            const Vec3 face = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                         mesh.vertices[mesh.indices[i + 2]].position - a.position);
            // The order of the corners must agree with the normal, so that the face looks the same
            // way.
            ASSERT_GT(glm::dot(face, a.normal), 0) << line;
            // Adds the signed volume of the tetrahedron between the triangle and a fixed point.
            // Over a closed surface the choice of point does not matter; the shift by (1, 2, 3)
            // lets a missing face show in the sum.
            volume += glm::dot(a.position + Vec3(1, 2, 3), face) / 6;
        }
        // Round shapes are made of flat faces and differ a little from the exact solid, so 8
        // percent is allowed.
        EXPECT_NEAR(volume, expected, expected * 0.08F) << line;
    }
}

TEST(Models, RoundShapesHaveCoarserCopiesOfTheSameReachAndColours)
{
    struct Case {
        std::string shape;
        bool coarse;
        bool far; ///< A box keeps its rounded edges when it is far, and so it has no triangles to spare.
    };
    const Case shapes[] = {
        {"ball 1", true, true},
        {"cyl 1,2 round .1", true, true},
        {"lathe 0,0 1,0 1,1 0,2 smooth", true, true},
        {"tube .3 0,0,0 0,1,0 1,2,0", true, true},
        {"box 1,2,3", true, false},
        {"box 1,2,3 round 0", false, false},
        {"cyl 1,2 sides 16", true, true},
        {"cyl 1,2 sides 6", false, false},
    };
    // The two shapes are built 3 apart, so x = 1.5 divides them. Answers the lowest and highest
    // red of the chosen one, which must have vertices.
    const auto shades = [](const Mesh& mesh, bool second) {
        std::vector<float> reds;
        for (const Vertex& vertex : mesh.vertices)
            if ((vertex.position.x > 1.5F) == second)
                reds.push_back(vertex.color.r);
        return std::ranges::minmax(reds);
    };
    for (const auto& [shape, coarse, far] : shapes) {
        // The second copy's shade is drawn at random, so the coarser ones have to draw the same numbers.
        const Model model = Build('"' + shape + R"( red vary .3", ")" + shape + R"( red vary .3 at 3,0,0")");
        const ModelPiece& piece = model.pieces.at(0);
        if (piece.coarse && piece.far) {
            EXPECT_EQ(piece.coarse == piece.far, *piece.coarse == *piece.far)
                << shape << ": the same copy is held once";
        }
        for (const auto& [copy, expected] : {std::pair(piece.coarse, coarse), std::pair(piece.far, far)}) {
            ASSERT_EQ(copy != nullptr, expected) << shape;
            if (!copy)
                continue;
            // A copy has to save more than a quarter of the triangles.
            EXPECT_LT(copy->indices.size(), piece.mesh->indices.size() * 3 / 4) << shape;
            const Bounds fine = piece.mesh->GetBounds();
            const Bounds rough = copy->GetBounds();
            EXPECT_LT(glm::distance(fine.min, rough.min) + glm::distance(fine.max, rough.max), 0.25F) << shape;
            // Each copy's foot and top keep their colours.
            for (const bool second : {false, true}) {
                EXPECT_NEAR(shades(*copy, second).min, shades(*piece.mesh, second).min, 1e-4F) << shape;
                EXPECT_NEAR(shades(*copy, second).max, shades(*piece.mesh, second).max, 1e-4F) << shape;
            }
        }
    }
}

TEST(Models, GroupsCarryValuesPartsAndVolumes)
{
    // w is 4 and half is 2. The row makes two boxes, with i = 0 and 1, the second 3 higher and 1 +
    // 1 = 2 deep.
    const Model model = Build(R"lines("with w=4 half=w/2",
        ["group at 0,1,0 yaw 90 row 2 0,3,0",
            "box w,.5,1+i red surface",
            ["part lid at half,0,0", "mark tip at 0,0,-max(1,2)"]])lines");

    // Both boxes end up in a single piece, while each has a surface volume of its own.
    EXPECT_EQ(model.pieces.size(), 1U);
    ASSERT_EQ(model.volumes.size(), 2U);
    // The second box is centred at 1 + 3 = 4 and is 0.5 high, so its top is at 4.5 and the middle
    // of a surface 0.1 thick is at 4.45.
    ExpectNear(model.volumes[1].center, {0, 4.45F, 0});
    ExpectNear(model.volumes[1].size, {4, 0.1F, 2});
    ExpectNear(model.volumes[1].rotation * kForward, kRight);
    // The yaw of 90 turns (2, 0, 0) to (0, 0, -2), and the group lifts it by 1.
    ExpectNear(model.parts.at(0).position, {0, 1, -2});
    // The tip is placed relative to the lid, so the group's turn and height do not show in it.
    // max(1,2) gives the 2.
    ExpectNear(Models::FindPart(model, "tip")->position, {0, 0, -2});
}

TEST(Models, AFaultNamesTheFileTheLineAndTheWord)
{
    const std::pair<std::string, std::string> faults[] = {
        {"bocks 1,1,1 red", "no shape or model"}, {"box 1,1 red", "expected 3 numbers"},
        {"box 1,1,1 rde", "no known colour"},     {"box 1,1,1 red rond", "\"rond\" is not"},
        {"box 1,1,w red", "\"w\" is not"},        {"box 1,1,1/0 red", "cannot work out"},
        {"box 1,1,1 red arc 9", "means nothing"}, {"ball 0 red", "above zero"},
        {"tube .1 0,0,0 red", "at least 2"},      {"box 1,1,1 red at", "lacks its value"},
        {"body .8,1,.6 round .4", "is round"},    {"body .8,1,.8 round .3", "is round"},
        {"block .8,1,.8 round .4", "is round"},
    };
    for (const auto& [line, problem] : faults)
        try {
            Build('"' + line + '"');
            ADD_FAILURE() << line;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            // [0] is the place of the faulty line in the list.
            EXPECT_TRUE(message.starts_with("test.json: [0]: ")) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
        }
}

// The model must have a volume whose role is body. The reference points into the model, so with a
// temporary model it may be used only within the same full expression.
const ModelVolume& BodyOf(const Model& model)
{
    return *std::ranges::find(model.volumes, "body", &ModelVolume::role);
}

TEST(Models, ABodyIsRoundOnlyWhenItsLineSaysSo)
{
    EXPECT_TRUE(BodyOf(Build(R"lines("cyl .4,1 red", "body .8,1.3,.8 round .4")lines")).round);
    EXPECT_FALSE(BodyOf(Build(R"lines("cyl .4,1 red", "body .8,1.3,.8")lines")).round);
}

TEST(Models, OverridesReachThroughVariantsAndMustBeDeclared)
{
    EXPECT_FLOAT_EQ(BodyOf(Models::Get("nightstand_white")).size.x, 1.7F);
    EXPECT_FLOAT_EQ(BodyOf(Models::Get("nightstand_white w=3")).size.x, 3);
    const Color paint = Models::Get("plate_blue c=#ff0000").pieces.at(0).mesh->vertices.at(0).color;
    EXPECT_GT(paint.r, 0.8F);
    EXPECT_EQ(paint.b, 0);
    // An override must name a value that the model declares, and below, red is no number for w.
    EXPECT_THROW(Models::Get("nightstand_white width=3"), ContentError);
    EXPECT_THROW(Models::Get("nightstand_white w=red"), ContentError);
}

TEST(Models, OnlyThoseThatNothingShowsAreForgotten)
{
    // Holding the mesh is what keeps a model in use; the weak pointer below holds nothing.
    const auto shown = Models::Get("plate_blue c=#010203").pieces.at(0).mesh;
    const std::weak_ptr unused = Models::Get("plate_blue c=#030201").pieces.at(0).mesh;
    Models::ForgetUnused();
    EXPECT_TRUE(unused.expired());
    // The same pointer as before shows that the model was kept and not built again.
    EXPECT_EQ(Models::Get("plate_blue c=#010203").pieces.at(0).mesh, shown);
}

TEST(Models, EveryModelAndVariantBuildsAndLeavesItsSurfacesFree)
{
    for (const std::string& name : Models::Names()) {
        const Model& model = Models::Get(name);
        ASSERT_FALSE(Models::BoundsOf(model).IsEmpty()) << name;
        const Bounds body = Bounds::Around(BodyOf(model).center, BodyOf(model).size / 2.0F);
        // A point 0.1 above the middle of a surface must lie outside the body, or a thing put
        // there would stand inside it.
        for (const ModelVolume& volume : model.volumes)
            EXPECT_FALSE(volume.role == "surface" && body.Contains(volume.center + kUp * 0.1F)) << name;
    }
}

TEST(Models, ThingsHaveThePartsThatTheGameLooksFor)
{
    const std::pair<std::string, std::vector<std::string>> needs[] = {
        {"_lamp", {"shade", "light"}},
        {"candle", {"flame"}},
        {"humidifier", {"mist"}},
        {"packing_box", {"flap0", "flap1", "flap2", "flap3"}},
    };
    for (const std::string& name : Models::Names()) {
        const Model& model = Models::Get(name);
        // A word found anywhere in the name asks for its parts; names without the word pass.
        for (const auto& [word, parts] : needs)
            for (const std::string& part : parts)
                EXPECT_TRUE(name.find(word) == std::string::npos || Models::FindPart(model, part)) << name << part;
        if (Models::FamilyOf(name) == "pots") {
            EXPECT_EQ(model.parts.at(0).name, "anchor") << name;
            // Applies only to names that start with pot_wall: their largest z has to be within
            // 0.03 of 0.7.
            EXPECT_TRUE(!name.starts_with("pot_wall") || std::abs(Models::BoundsOf(model).max.z - 0.7F) < 0.03F)
                << name;
        }
    }
}

} // namespace
} // namespace engine
