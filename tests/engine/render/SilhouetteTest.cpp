#include "engine/render/Silhouette.h"
#include "engine/render/Blocks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A floor lamp: a thin pole under a wide shade, seen from the front.
struct SilhouetteTest : testing::Test {
    SilhouetteTest()
    {
        pole = &AddPart("Pole", {0.1F, 3, 0.1F}, {0, 1.5F, 0});
        shade = &AddPart("Shade", {1.6F, 0.8F, 1.6F}, {0, 3.4F, 0});
    }

    MeshRenderer& AddPart(const std::string& name, Vec3 size, Vec3 at)
    {
        Entity& part = lamp.AddChild(name);
        part.SetLocalPosition(at);
        return part.Add<MeshRenderer>(Block(size));
    }

    /// A square of `side` pixels round a point of the scene.
    Area Around(Vec3 point, float side = 24) const
    {
        const Vec2 middle(view.ToScreen(point));
        return {middle - side / 2, middle + side / 2};
    }

    support::TestHost host;
    Entity& lamp = host.Root().AddChild("Lamp");
    MeshRenderer* pole;
    MeshRenderer* shade;
    View view{.position = {0, 2, -12}, .fieldOfView = 30, .size = {640, 400}};
};

TEST_F(SilhouetteTest, CoversWhatTheMeshesShowAndNotTheEmptyPartsOfTheirBox)
{
    const Silhouette shape = Silhouette::Of(lamp, view);
    const Area onShade = Around({0, 3.4F, -0.8F});
    EXPECT_NEAR(shape.Covered(onShade), onShade.Size().x * onShade.Size().y, 150);
    // Beside the pole, under the shade: within the lamp's box, but empty floor to the eye.
    EXPECT_EQ(shape.Covered(Around({0.6F, 1, 0})), 0);
    EXPECT_GT(shape.Covered(Around({0, 1, 0}, 12)), 0) << "the pole is thinner than a square, but shows";
    EXPECT_EQ(shape.Covered(Around({0, 6, 0})), 0);
    EXPECT_EQ(shape.Covered({{0, 0}, {640, 400}}), shape.Covered({{-50, -50}, {900, 900}}));
}

TEST_F(SilhouetteTest, TakesWhatIsDrawnInABatchAndLeavesOutWhatIsNotDrawn)
{
    const Area onShade = Around({0, 3.4F, -0.8F});
    const float whole = Silhouette::Of(lamp, view).Covered(onShade);
    shade->SetEnabled(false);
    EXPECT_EQ(Silhouette::Of(lamp, view).Covered(onShade), 0);
    shade->batched = true;
    EXPECT_EQ(Silhouette::Of(lamp, view).Covered(onShade), whole);
    shade->outlinedOnly = true;
    EXPECT_EQ(Silhouette::Of(lamp, view).Covered(onShade), 0);
    shade->outlinedOnly = false;
    shade->entity().SetActive(false);
    EXPECT_EQ(Silhouette::Of(lamp, view).Covered(onShade), 0);

    // Behind the lens, nothing shows.
    view.position = {0, 2, 12};
    EXPECT_TRUE(Silhouette::Of(lamp, view).IsEmpty());
}

} // namespace
} // namespace engine
