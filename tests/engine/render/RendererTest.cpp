#include "engine/render/Renderer.h"
#include "engine/model/Model.h"
#include "engine/model/Shapes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Batching.h"
#include "engine/render/Blocks.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Pictures.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screen.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Widget.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

const Int2 kSize{640, 400};
constexpr Color kRed{0.9F, 0.1F, 0.1F};
constexpr Color kBlue{0.1F, 0.1F, 0.9F};

/// `pixel` counts from the bottom left.
glm::ivec4 PixelAt(const Image& image, Int2 pixel)
{
    const std::uint8_t* bytes = &image.pixels.at(4UL * ((image.height - 1 - pixel.y) * image.width + pixel.x));
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

int BytesThatDiffer(const Image& a, const Image& b, int tolerance = 1)
{
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        count += std::abs(a.pixels[i] - b.pixels.at(i)) > tolerance;
    return count;
}

/// A grey floor under a sun from the left, a red block on it, and a camera that looks down on both.
class RendererTest : public testing::Test {
protected:
    RendererTest()
    {
        Screen::Get().Resize(kSize);
        host.Root().Add<SceneLighting>(Lighting{.sunDirection = {1, -1, 0}, .groundHeight = -1});
        Add({0, -0.5F, 0}, {24, 1, 24}, Color().Shaded(0.7F));
        Add({0, 4, 11}, {24, 8, 1}, Color());
        Entity& eye = host.Root().AddChild("camera");
        eye.SetEuler({40, 0, 0});
        eye.SetPosition(eye.Forward() * -60.0F);
        eye.Add<Camera>();
    }

    Entity& Add(Vec3 position, Vec3 size, Color color)
    {
        Entity& entity = host.Root().AddChild("block");
        entity.SetPosition(position);
        entity.Add<MeshRenderer>(Block(size), Material{.tint = color});
        return entity;
    }

    /// Turns the red block white and gives back a blue copy of its mesh, to show which of the two is drawn.
    std::shared_ptr<const Mesh> WhiteBlockWithBlueCopy()
    {
        auto& renderer = block.Get<MeshRenderer>();
        renderer.material.tint = {};
        Mesh copy = *renderer.mesh;
        for (Vertex& vertex : copy.vertices)
            vertex.color = kBlue;
        return std::make_shared<Mesh>(std::move(copy));
    }

    glm::ivec4 Seen(Vec3 point) { return PixelAt(host.Screenshot(), Camera::Main->WorldToScreen(point)); }

    /// A new size makes the renderer forget all that it kept.
    Image DrawnAfresh()
    {
        Screen::Get().Resize({8, 8});
        host.Draw();
        Screen::Get().Resize(kSize);
        return host.Screenshot();
    }

    support::TestHost host{support::Drawing::On};
    Entity& block = Add({-4, 1.5F, 0}, Vec3(3), kRed);
};

TEST_F(RendererTest, ThingsAppearWhereTheCameraSaysAndShadeWhatIsBehindThem)
{
    const glm::ivec4 top = Seen({-4, 3, 0});
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 70);
    const Vec3 inShadow{-1, 0, 0};
    const int shaded = Seen(inShadow).g;
    EXPECT_LT(shaded, Seen({5, 0, 0}).g - 15);

    block.SetLocalScale({-1, 1, 1});
    EXPECT_NEAR(Seen({-4, 3, 0}).r, top.r, 3) << "a mirrored mesh must not turn inside out";

    Entity& lamp = host.Root().AddChild("lamp");
    lamp.SetPosition({0, 2, -2});
    lamp.Add<Light>();
    EXPECT_GT(Seen(inShadow).g, shaded + 15);
}

TEST_F(RendererTest, SeeThroughThingsBlendAndOverSceneThingsAreNeverHidden)
{
    const Vec3 behind = block.Position() + Camera::Main->entity().Forward() * 4.0F;
    Entity& hidden = Add(behind, Vec3(1), kBlue);
    EXPECT_LT(Seen(behind).b, 70);
    DrawOverScene(hidden);
    EXPECT_GT(Seen(behind).b, 170);

    block.Get<MeshRenderer>().overrideMaterial = Material{.tint = kBlue.WithAlpha(0.5F)};
    const glm::ivec4 ghost = Seen({-5, 3, 1});
    EXPECT_GT(ghost.b, ghost.r + 40);
    EXPECT_GT(ghost.r, 60);
}

TEST_F(RendererTest, PatchesTintWhatTheyFallOnAndNeverLoseAThingInTheFloor)
{
    // A pale block on the floor, in three overlapping zones' patches as a lamp's carry shows them.
    block.Get<MeshRenderer>().material.tint = Color(0.85F, 0.7F, 0.5F);
    const Vec3 top{-4, 3, 0};
    const Vec3 floor{3, 0, -3};
    const auto contrast = [&] {
        const glm::ivec4 a = Seen(top);
        const glm::ivec4 b = Seen(floor);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    const int bare = contrast();
    const glm::ivec4 bareFloor = Seen(floor);
    for (int zone = 0; zone < 3; ++zone) {
        Entity& patch = host.Root().AddChild("zone");
        patch.SetPosition({0, 4, 0});
        auto& decal = patch.Add<Decal>();
        decal.shape = Decal::Shape::Box;
        decal.size = {20, 10, 20};
    }
    const glm::ivec4 lit = Seen(floor);
    EXPECT_GT(lit.r - lit.b, bareFloor.r - bareFloor.b + 10) << "the floor takes the patch's colour";
    EXPECT_GT(contrast(), bare * 3 / 4) << "the block stays apart from the floor";
}

// A small outlined thing in front of a large outlined one, or inside it, as the cause of a refusal under the thing in
// the hand: its line is drawn over the large one's silhouette, rather than lost in it.
TEST_F(RendererTest, AnOutlinedThingBeforeALargerOutlinedOneKeepsItsLine)
{
    Entity& large = Add({3, 2, 0}, Vec3(4), kRed);
    large.Add<Outline>().SetEnabled(true);
    Entity& small = Add({3, 2, -2.6F}, Vec3(1), kBlue);
    auto& line = small.Add<Outline>();
    line.isGreen = false;
    const Image alone = host.Screenshot();
    line.SetEnabled(true);
    const Image both = host.Screenshot();
    // The small block lies wholly within the large one on the screen: only its line tells it apart.
    constexpr int kRingBytes = 60;
    EXPECT_GT(BytesThatDiffer(alone, both, 24), kRingBytes);
}

// A thing in the hand may hide what keeps it from being set down, however large each is, as a folder hides a card on a
// desk; or be hidden by it, as a folder held under a desk behind the chair. Whichever lies wholly behind the other on
// the screen keeps its line, larger than the nearer one or smaller.
TEST_F(RendererTest, AnOutlinedThingWhollyBehindAnotherKeepsItsLine)
{
    const Vec3 eye = Camera::Main->entity().Position();
    const Vec3 far{0, 1.75F, 0};
    for (const float farSize : {3.5F, 1.0F}) {
        SCOPED_TRACE(farSize);
        Entity& behind = Add(far, Vec3(farSize), kBlue);
        Entity& before = Add(eye + glm::normalize(far - eye) * 25.0F, Vec3(3), kRed);
        auto& nearLine = before.Add<Outline>();
        nearLine.isGreen = false;
        nearLine.SetEnabled(true);
        auto& line = behind.Add<Outline>();
        line.isGreen = false;
        const Image alone = host.Screenshot();
        line.SetEnabled(true);
        constexpr int kRingBytes = 60;
        EXPECT_GT(BytesThatDiffer(alone, host.Screenshot(), 24), kRingBytes);
        behind.Destroy();
        before.Destroy();
        host.Step();
    }
}

// A see-through thing wholly inside a solid one, as a folder held under a chair's seat, shows through it if its look
// asks: in one flat layer of its tint, however many of its faces lie behind each other there. Where nothing hides it,
// it is drawn as ever.
TEST_F(RendererTest, ASeeThroughThingIsSeenFlatThroughWhatHidesItIfItsLookAsks)
{
    const Vec3 inside = block.Position();
    const Vec3 open{4, 1, -3};
    const glm::ivec4 bare = Seen(inside);
    Material look{.tint = kBlue.WithAlpha(0.55F), .twoSided = true, .castsShadow = false};
    std::vector<MeshRenderer*> looks;
    for (const Vec3& at : {inside, open}) {
        looks.push_back(&Add(at, Vec3(1), kBlue).Get<MeshRenderer>());
        looks.back()->overrideMaterial = look;
    }
    const Image hidden = host.Screenshot();
    EXPECT_EQ(PixelAt(hidden, Camera::Main->WorldToScreen(inside)), bare) << "hidden, as ever";

    constexpr float kShown = 0.6F;
    look.hiddenAlpha = kShown;
    for (MeshRenderer* renderer : looks)
        renderer->overrideMaterial = look;
    const Image seen = host.Screenshot();
    const glm::ivec4 through = PixelAt(seen, Camera::Main->WorldToScreen(inside));
    const Vec3 expected = glm::mix(Vec3(bare), Vec3(kBlue.r, kBlue.g, kBlue.b) * 255.0F, kShown);
    constexpr float kClose = 12;
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(float(through[channel]), expected[channel], kClose) << "channel " << channel;
    for (const Vec3& onIt : {open, open + Vec3(0, 0.45F, 0), open + Vec3(0.4F, 0, -0.45F)})
        EXPECT_EQ(PixelAt(seen, Camera::Main->WorldToScreen(onIt)), PixelAt(hidden, Camera::Main->WorldToScreen(onIt)))
            << "where nothing hides it";
}

TEST_F(RendererTest, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingEverything)
{
    Entity& other = Add({3, 1, 2}, Vec3(2), kBlue);
    Add({3, 2, -1}, {8, 4, 0.2F}, kBlue.WithAlpha(0.3F));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"move",
         [&] {
             block.SetPosition({1, 4, 1});
         }},
        {"move on",
         [&] {
             block.SetPosition({0, 4, 2});
             host.Draw();
             block.SetPosition({-1, 4, 3});
         }},
        {"outline", [&] { block.Add<Outline>().SetEnabled(true); }},
        {"lamp", [&] { block.Add<Light>(); }},
        {"decal", [&] { other.Add<Decal>().size = Vec3(7); }},
        {"move with outline and lamp",
         [&] {
             block.SetPosition({-6, 5, 8});
         }},
        // The outline's layer is only as large as what is outlined: moved within it, and outgrowing it.
        {"outline shifts a little",
         [&] {
             block.SetPosition({-6.2F, 5, 8});
         }},
        {"outline grows", [&] { block.Get<MeshRenderer>().mesh = Block(Vec3(5)); }},
        {"warning outline", [&] { block.Get<Outline>().isGreen = false; }},
        {"ghost", [&] { block.Get<MeshRenderer>().overrideMaterial = Material{.tint = kRed.WithAlpha(0.5F)}; }},
        {"ghost seen in the wall",
         [&] {
             block.Get<MeshRenderer>().overrideMaterial = Material{.tint = kRed.WithAlpha(0.5F), .hiddenAlpha = 0.6F};
             block.SetPosition({-6.2F, 5, 10});
         }},
        {"mist", [&] { other.Add<ParticleSystem>(ParticleStyle::Mist()).Play(), host.Wait(2); }},
        {"mist drifts", [&] { host.Wait(0.5F); }},
        {"lamp of its own",
         [&] {
             host.Root().AddChild("lamp").SetPosition({5, 2, -3});
             host.Root().FindDescendant("lamp")->Add<Light>();
         }},
        {"lamp alone drifts",
         [&] {
             host.Root().FindDescendant("lamp")->SetPosition({4, 2.5F, -2});
         }},
        {"new mesh",
         [&] {
             other.Get<MeshRenderer>().mesh = Block({1, 3, 1});
         }},
        {"hide", [&] { other.SetActive(false); }},
        {"destroy", [&] { block.Destroy(), host.Step(); }},
        {"card", [&] { Widget::ScreenCanvas(host.Root(), "hud").AddCard().Size(300, 200); }},
        {"card grows", [&] { Widget(*host.Root().FindDescendant("hud")->Children().front()).Size(500, 300); }},
        {"card goes", [&] { host.Root().FindDescendant("hud")->Destroy(), host.Step(); }},
        {"zoom", [&] { Camera::Main->fieldOfView = 15; }},
    };
    Image before = host.Screenshot();
    for (const auto& [name, change] : changes) {
        change();
        const Image patched = host.Screenshot();
        EXPECT_GT(BytesThatDiffer(patched, before), 0) << name;
        before = DrawnAfresh();
        EXPECT_EQ(BytesThatDiffer(patched, before), 0) << name;
    }
}

TEST_F(RendererTest, APictureThatStaysIsDrawnAgainOnlyWhereItChanged)
{
    const auto share = [](const std::vector<PixelArea>& areas) {
        float covered = 0;
        for (const PixelArea& area : areas)
            covered += (area.max.x - area.min.x) * (area.max.y - area.min.y);
        return covered / float(kSize.x * kSize.y);
    };
    const gl::Surface kept(kSize);
    host.Step();
    EXPECT_EQ(share(host.engine.Draw(kept.framebuffer)), 1);
    EXPECT_EQ(share(host.engine.Draw(kept.framebuffer)), 0);

    block.SetPosition({-4, 1.5F, 1});
    host.Step();
    const float moved = share(host.engine.Draw(kept.framebuffer));
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 0.5F);
    EXPECT_EQ(BytesThatDiffer(kept.framebuffer.Read(), DrawnAfresh()), 0);

    // Another target, or one that loses its picture, is covered whole.
    const gl::Surface other(kSize);
    EXPECT_EQ(share(host.engine.Draw(other.framebuffer)), 1);
    EXPECT_EQ(share(host.engine.Draw(gl::Framebuffer::Window(kSize))), 1);
    EXPECT_EQ(share(host.engine.Draw(gl::Framebuffer::Window(kSize))), 1);
}

TEST_F(RendererTest, ALivePictureFollowsTheCameraAndIsWholeAgainOnceItRests)
{
    host.Draw();
    Renderer::Get().SetLive(true);
    for (const float x : {2.0F, 4.0F}) {
        Entity& eye = Camera::Main->entity();
        eye.SetPosition(eye.Position() + Vec3(1, 0, 0));
        block.SetPosition({x, 1.5F, 0});
        const glm::ivec4 seen = Seen(block.Position());
        EXPECT_GT(seen.r, 2 * seen.b);
    }
    for (int frame = 0; frame < 5; ++frame)
        host.Draw();
    const Image rested = host.Screenshot();
    Renderer::Get().SetLive(false);
    EXPECT_LT(BytesThatDiffer(rested, DrawnAfresh(), 8), 200);
}

TEST_F(RendererTest, WhileTheCameraMovesItsDraftShowsTheCoarseMeshes)
{
    block.Get<MeshRenderer>().coarseMesh = WhiteBlockWithBlueCopy();
    host.Draw();
    Renderer::Get().SetLive(true);
    Entity& eye = Camera::Main->entity();
    eye.SetPosition(eye.Position() + Vec3(1, 0, 0));
    const glm::ivec4 moving = Seen(block.Position() + Vec3(0, 1.5F, 0));
    EXPECT_GT(moving.b, 2 * moving.r);
    for (int frame = 0; frame < 5; ++frame)
        host.Draw();
    const glm::ivec4 resting = Seen(block.Position() + Vec3(0, 1.5F, 0));
    Renderer::Get().SetLive(false);
    EXPECT_GT(resting.r, 150);
    EXPECT_NEAR(resting.r, resting.b, 30);
}

TEST_F(RendererTest, AThingSmallInAFinishedPictureIsDrawnFromItsFarMesh)
{
    block.Get<MeshRenderer>().farMesh = WhiteBlockWithBlueCopy();
    const Vec3 top = block.Position() + Vec3(0, 1.5F, 0);
    Entity& eye = Camera::Main->entity();
    eye.SetPosition(top - eye.Forward() * 150.0F);
    const glm::ivec4 small = Seen(top);
    EXPECT_GT(small.b, 2 * small.r);

    eye.SetPosition(top - eye.Forward() * 40.0F);
    const glm::ivec4 near = Seen(top);
    EXPECT_GT(near.r, 150);
    EXPECT_NEAR(near.r, near.b, 30);
}

TEST_F(RendererTest, ACrowdOfLampsLightsAsMuchAsOneOfTheirJointStrength)
{
    constexpr int kLamps = 32;
    Entity& crowd = host.Root().AddChild("lamps");
    crowd.SetPosition({4, 2, 0});
    const auto addLamp = [&](float intensity) -> Light& {
        Light& lamp = crowd.AddChild("lamp").Add<Light>();
        lamp.intensity = intensity;
        lamp.haloRadius = 0;
        return lamp;
    };
    Light& strong = addLamp(1);
    const Image expected = host.Screenshot();
    strong.SetEnabled(false);
    for (int i = 0; i < kLamps; ++i)
        addLamp(1.0F / kLamps);
    EXPECT_EQ(BytesThatDiffer(host.Screenshot(), expected, 2), 0);
}

TEST_F(RendererTest, BatchingKeepsThePicture)
{
    Add({4, 1, 0}, Vec3(2), kBlue).SetParent(block);
    block.SetEuler({0, 90, 0});
    block.SetLocalScale(0.8F);
    block.Get<MeshRenderer>().coarseMesh = Block(Vec3(3));
    block.Get<MeshRenderer>().farMesh = Block(Vec3(3));
    const Image before = host.Screenshot();
    BatchStatic(block);
    EXPECT_FALSE(block.Child(0).Get<MeshRenderer>().IsEnabled());
    EXPECT_LT(BytesThatDiffer(host.Screenshot(), before, 8), 200);

    // The member without coarser meshes lends its own.
    const auto renderers = block.FindAllInChildren<MeshRenderer>();
    const auto batched =
        std::ranges::find_if(renderers, [](const MeshRenderer* renderer) { return renderer->IsEnabled(); });
    ASSERT_NE(batched, renderers.end());
    ASSERT_TRUE((*batched)->coarseMesh);
    EXPECT_EQ((*batched)->coarseMesh->indices.size(), 2 * Block(Vec3(3))->indices.size());
    ASSERT_TRUE((*batched)->farMesh);
    EXPECT_EQ((*batched)->farMesh->indices.size(), 2 * Block(Vec3(3))->indices.size());

    // Once drawn, the batch is held by the driver alone, and shows again after a long while hidden.
    EXPECT_TRUE((*batched)->mesh->vertices.empty());
    const Image batchedPicture = host.Screenshot();
    (*batched)->SetEnabled(false);
    for (int picture = 0; picture < 100; ++picture)
        host.Draw();
    (*batched)->SetEnabled(true);
    EXPECT_EQ(BytesThatDiffer(host.Screenshot(), batchedPicture), 0);
}

TEST_F(RendererTest, AModelsPictureIsFramedUprightOnNothing)
{
    Model tower{.position = {50, 0, 9}, .pieces = {{Block({1, 4, 1}), {.tint = kBlue}}}};
    tower.parts.push_back({.position = {0, 4, 0}, .pieces = {{Block({1, 4, 1}), {.tint = kRed}}}});
    const Image picture = RenderModel(tower, {.size = {100, 100}, .margin = 0.1F});
    for (const Int2& outside : {Int2(50, 7), Int2(50, 92), Int2(20, 50)})
        EXPECT_EQ(PixelAt(picture, outside), glm::ivec4(0));
    EXPECT_GT(PixelAt(picture, {50, 16}).b, 150);
    EXPECT_GT(PixelAt(picture, {50, 84}).r, 150);

    const glm::ivec4 grey = PixelAt(Greyed(picture), {50, 84});
    EXPECT_EQ(grey, glm::ivec4(grey.r, grey.r, grey.r, 255));
}

TEST_F(RendererTest, AStillDrawnOnTheScreensLayersLooksTheSameAndLeavesTheScreenWhole)
{
    const Model tower{.pieces = {{Block({1, 4, 1}), {.tint = kBlue}}}};
    // Before the screen has a picture, a still draws on layers of its own.
    const Image alone = RenderModel(tower, {.size = {100, 100}});
    const Image screen = host.Screenshot();
    EXPECT_EQ(BytesThatDiffer(RenderModel(tower, {.size = {100, 100}}), alone), 0);

    // The screen shows what it showed without drawing it again, and once something changes it draws all of it.
    EXPECT_EQ(BytesThatDiffer(host.Screenshot(), screen, 0), 0);
    block.SetPosition({-4, 1.5F, 1});
    const Image patched = host.Screenshot();
    EXPECT_GT(BytesThatDiffer(patched, screen), 0);
    EXPECT_EQ(BytesThatDiffer(patched, DrawnAfresh(), 0), 0);
}

TEST(Camera, ScreenPointsRaysAndWorldPointsAgreeWithoutDrawing)
{
    const support::TestHost host;
    Screen::Get().Resize({800, 600});
    Entity& eye = host.Root().AddChild("camera");
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 90;
    EXPECT_LT(glm::distance(camera.WorldToScreen({5, 10, 10}), Vec3(550, 600, 10)), 0.01F);
    EXPECT_LT(camera.WorldToScreen({0, 0, -3}).z, 0);

    eye.SetPosition({3, 20, -30});
    eye.SetEuler({35, 20, 0});
    const Vec3 point{7, 0, 2};
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 0.01F);
    EXPECT_LT(glm::distance(camera.ScreenPointToRay(onScreen).AtHeight(0), point), 0.01F);
}

} // namespace
} // namespace engine
