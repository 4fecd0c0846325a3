#include "engine/render/pipeline/WarmUp.h"

#include "engine/model/Shapes.h"
#include "engine/render/pipeline/DrawKit.h"
#include "engine/render/pipeline/ScenePicture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <functional>
#include <map>

namespace engine {

namespace {

using Finish = ScenePicture::Finish;

struct Sample {
    Finish finish;
    int lamps;
    /// Otherwise the lamps light only a corner, and the rest is unlamped.
    bool lampsEverywhere = true;
    /// The driver compiles a shader apart for textures whose sides are powers of two, so these are those of the
    /// window and of the game's stills, which are drawn at twice the size: a skin's, and a catalogue entry's.
    Int2 size{120, 72};
};

/// Every finish, and each lighting shader alone. The first is all that a new player's first room needs.
constexpr std::array kSamples{Sample{Finish::Plain, 1, false},
                              Sample{Finish::Draft, 3},
                              Sample{Finish::Supersampled, 0, true, Int2(384)},
                              Sample{Finish::Supersampled, 0, true, Int2(160)},
                              Sample{Finish::Plain, 6},
                              Sample{Finish::Plain, 9},
                              Sample{Finish::Plain, 12},
                              Sample{Finish::Plain, 13}};

struct Compiling {
    Shader shader;
    int milliseconds; ///< About as long as the software driver took over it on eight cores.
};

/// Every shader, in the order a new player's first frames need them, so that the shares are dealt out that way.
constexpr std::array kNeeded{
    Compiling{Shader::Caster, 40},       Compiling{Shader::Surface, 60},      Compiling{Shader::Occlusion, 150},
    Compiling{Shader::Blur, 40},         Compiling{Shader::Unlamped, 140},    Compiling{Shader::OneLamp, 200},
    Compiling{Shader::Backdrop, 60},     Compiling{Shader::GroundShadow, 90}, Compiling{Shader::Sprite, 70},
    Compiling{Shader::SmoothEdges, 200}, Compiling{Shader::Copy, 60},         Compiling{Shader::Clear, 30},
    Compiling{Shader::Stretch, 100},     Compiling{Shader::FewLamps, 160},    Compiling{Shader::Patch, 150},
    Compiling{Shader::SeeThrough, 50},   Compiling{Shader::Silhouette, 30},   Compiling{Shader::Outline, 200},
    Compiling{Shader::SixLamps, 310},    Compiling{Shader::NineLamps, 600},   Compiling{Shader::ManyLamps, 1100},
    Compiling{Shader::MostLamps, 330},   Compiling{Shader::OverlaidCopy, 70}, Compiling{Shader::OverlaidStretch, 60}};
static_assert(kNeeded.size() == std::size_t(Shader::OverlaidStretch) + 1);
/// The four programs of the interface together, which the loading screen needs before any other.
constexpr int kInterfaceMilliseconds = 120;

constexpr Int2 kWindowLike = Sample{}.size;

std::shared_ptr<const Mesh> Share(Mesh mesh)
{
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// A floor with a block, a leaf, a glass sunk in it, an outlined block, a patch, sprites and the lamps, over a
/// ground that catches shadows.
DrawList SampleScene(const Sample& sample)
{
    DrawList list;
    list.lighting.groundHeight = 0;
    const auto block = Share(Shapes::RoundedBox(Vec3(1), 0.1F));
    const auto add = [&](std::vector<DrawList::Item>& items, Vec3 at, Vec3 scale, Material material) {
        items.push_back({.id = {std::uint32_t(list.items.size() + list.outlined.size() + 1)},
                         .mesh = block,
                         .matrix = Compose(at, Quat(1, 0, 0, 0), scale),
                         .material = material,
                         .coarseMesh = block});
    };
    add(list.items, {-1, 0, -1}, {4, 0.2F, 4}, {});
    add(list.items, {0, 0.2F, 0}, Vec3(1), {.tint = Color::Hex(0xc06040)});
    // Its foot is sunk in the floor, where it is seen through it.
    add(list.items, {1, 0.1F, 0.5F}, Vec3(0.6F), {.tint = Color::Hex(0x80c0ff).WithAlpha(0.4F), .hiddenAlpha = 0.4F});
    add(list.outlined, {0, 0.2F, 0}, Vec3(1), {.tint = Color::Hex(0xffffff)});
    list.items.push_back({.id = {100},
                          .mesh = Share(Shapes::Leaf(1, 0.4F, 0.2F)),
                          .matrix = Compose({-0.8F, 1, 0}, Quat(1, 0, 0, 0)),
                          .material = {.tint = Color::Hex(0x50a040), .emission = 0.1F, .twoSided = true}});
    list.patches.push_back(
        {.matrix = Compose({0.5F, 0.2F, -0.8F}, Quat(1, 0, 0, 0), Vec3(0.5F)), .color = Color::Hex(0x604030)});
    for (const DrawList::SpriteShape shape : {DrawList::SpriteShape::Puff, DrawList::SpriteShape::Dot,
                                              DrawList::SpriteShape::Star, DrawList::SpriteShape::Halo})
        list.sprites.push_back(
            {.position = {float(list.sprites.size()) * 0.3F, 1.5F, 0}, .radius = 0.2F, .shape = shape});
    for (int lamp = 0; lamp < sample.lamps; ++lamp)
        list.lamps.push_back({.position = {float(lamp % 4) * 0.2F - 1.5F, 1, float(lamp / 4) * 0.2F - 1.5F},
                              .range = sample.lampsEverywhere ? 100.0F : 1.0F,
                              .direction = {0, -1, 0},
                              .coneAngle = lamp % 2 == 0 ? 360.0F : 90.0F,
                              .color = Color::Hex(0xffd090)});
    return list;
}

View SampleView()
{
    const Quat rotation = FromEuler({35, 20, 0});
    return {.position = rotation * Vec3(0, 0, -14), .rotation = rotation, .fieldOfView = 20};
}

} // namespace

WarmUpShare ShareOf(int part, int parts)
{
    // Each in turn goes to the helper with the least to do so far, the first of them on a tie.
    std::vector<int> work(parts, 0);
    const auto next = [&](int milliseconds) {
        const auto least = std::ranges::min_element(work);
        *least += milliseconds;
        return int(least - work.begin());
    };
    WarmUpShare share{.interface = next(kInterfaceMilliseconds) == part};
    for (const auto& [shader, milliseconds] : kNeeded)
        if (next(milliseconds) == part)
            share.shaders.insert(shader);
    return share;
}

void DrawWarmUpPictures(const std::set<Shader>& shaders, bool onWindow, const std::function<void()>& firstRoomDrawn)
{
    DrawKit kit;
    kit.DrawOnlyWith(shaders);

    // The window's own pixels have a format of their own, and the loading screen shows on them first.
    const gl::Framebuffer window = gl::Framebuffer::Window(kWindowLike);
    gl::Texture interface(kWindowLike, gl::Texture::Format::Rgba);
    const Overlay overlay{.picture = &interface, .drawnOn = {{Vec2(0), Vec2(kWindowLike)}}};
    if (onWindow)
        ScenePicture::ShowBackdrop(kit, window, Color(), overlay);

    // One picture of each finish and size, and one target of each size: making them costs more than drawing on them.
    std::map<std::pair<Finish, int>, ScenePicture> pictures;
    std::map<int, gl::Surface> targets;
    for (const Sample& sample : kSamples) {
        const gl::Surface& target = targets.try_emplace(sample.size.x, sample.size).first->second;
        ScenePicture& picture =
            pictures.try_emplace({sample.finish, sample.size.x}, kit, sample.size, sample.finish).first->second;
        DrawList list = SampleScene(sample);
        picture.Update(list, SampleView());
        picture.Show(target.framebuffer);
        // A thing that moves is drawn over what stood still.
        list.items[1].matrix = Compose({0.3F, 0.2F, 0}, Quat(1, 0, 0, 0));
        picture.Update(list, SampleView());
        picture.Show(target.framebuffer);
        if (onWindow && sample.finish != Finish::Supersampled) {
            picture.Show(window);
            picture.Show(window, overlay);
        }
        glFinish();
        if (&sample == kSamples.data() && firstRoomDrawn)
            firstRoomDrawn();
    }
}

std::string ShadersFingerprint()
{
    std::size_t hash = 0;
    for (const Compiling& compiling : kNeeded) {
        const ShaderSource source = SourceOf(compiling.shader);
        hash = hash * 31 + std::hash<std::string>()(source.vertex + source.fragment);
    }
    return std::to_string(hash);
}

} // namespace engine
