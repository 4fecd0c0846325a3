#include "engine/render/pipeline/ScenePicture.h"

#include "engine/render/pipeline/LampRegions.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace engine {

namespace {

constexpr float kOcclusionReach = 0.9F;
// These two are fractions of the picture's height.
constexpr float kLongestOcclusionReach = 0.035F;
constexpr float kOutlineWidth = 0.0036F;
/// The silhouettes' layer grows in steps of so many pixels.
constexpr int kSilhouettesStep = 128;
/// Pixels by which the blur of the contact shade and the smoothing of edges spread a change.
constexpr float kFilterReach = 14;

/// A camera that eases toward its goal never quite stops, and every move means drawing everything. So a move is not
/// drawn until it shifts things by this many pixels.
constexpr float kUnseenShift = 0.2F;
constexpr std::array kTypicalDepths{10.0F, 100.0F};

constexpr int kShadowTexels = 1536;
constexpr int kFewestShadowTexels = 512;
constexpr int kMostShadowTexels = 2048;
/// At more than this, a lamp of intensity 1 bleaches the wall behind it by day.
constexpr float kLampStrength = 0.7F;
constexpr float kBeamSoftness = 0.35F;
constexpr float kGroundShadowStrength = 0.3F;
constexpr Color kGroundShadowTint = Color::Hex(0x9c8088);

enum Unit { kSourceUnit, kAlbedoUnit, kNormalsUnit, kDistancesUnit, kShadowUnit, kOverlayUnit };

std::uint64_t NewIdentity()
{
    static std::uint64_t made = 0;
    return ++made;
}

float ScaleOf(ScenePicture::Finish finish)
{
    constexpr float kDraftScale = 0.5F;
    using enum ScenePicture::Finish;
    return finish == Draft ? kDraftScale : finish == Supersampled ? 2 : 1;
}

Vec3 Linear(Color color)
{
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}

/// As the lighting shader takes it: from 0 at the edge of the cone to 1 well inside.
Vec4 BeamOf(const DrawList::Lamp& lamp)
{
    if (lamp.coneAngle >= 360)
        return {0, 0, 0, 1};
    const float halfAngle = glm::radians(std::max(lamp.coneAngle, 1.0F)) / 2;
    const float edge = std::cos(halfAngle);
    return Vec4(-lamp.direction, -edge) / (std::cos(halfAngle * (1 - kBeamSoftness)) - edge);
}

/// The cheapest lighting shader that takes so many lamps, and how many it takes.
std::pair<Shader, int> LightingFor(std::size_t lamps)
{
    const auto fits =
        std::ranges::find_if(kLightingShaders, [&](const auto& entry) { return entry.second >= int(lamps); });
    return fits == kLightingShaders.end() ? kLightingShaders.back() : *fits;
}

/// The parts of the areas that also lie in one of the others.
std::vector<PixelArea> Overlap(const std::vector<PixelArea>& areas, const std::vector<PixelArea>& others)
{
    std::vector<PixelArea> overlap;
    for (const PixelArea& area : areas)
        for (const PixelArea& other : others)
            if (const PixelArea both{glm::max(area.min, other.min), glm::min(area.max, other.max)};
                both.min.x < both.max.x && both.min.y < both.max.y)
                overlap.push_back(both);
    return overlap;
}

} // namespace

float PixelShift(const View& from, const View& to)
{
    float shift = 0;
    for (const float depth : kTypicalDepths)
        for (const Vec2& corner : {Vec2(0), Vec2(from.size)})
            shift = std::max(shift, glm::distance(Vec2(to.ToScreen(from.ToWorld({corner, depth}))), corner));
    return shift;
}

ScenePicture::~ScenePicture()
{
    layers->drawnOver.erase(identity);
}

Int2 ScenePicture::DrawnSize(Int2 shownSize, Finish finish)
{
    return glm::max(Int2(Vec2(shownSize) * ScaleOf(finish)), Int2(2));
}

ScenePicture::ScenePicture(DrawKit& kit, Int2 shownSize, Finish finish, Keeping keeping, PictureLayers* shared)
    : kit(kit),
      identity(NewIdentity()),
      drafting(finish == Finish::Draft),
      shownSize(shownSize),
      size(DrawnSize(shownSize, finish)),
      shadows(finish == Finish::Supersampled ? std::clamp(size.x, kFewestShadowTexels, kMostShadowTexels)
                                             : int(kShadowTexels * ScaleOf(finish)),
              finish == Finish::Supersampled, finish == Finish::Draft),
      ownLayers(shared && shared->Holds(size) ? nullptr : std::make_unique<PictureLayers>(size)),
      layers(ownLayers ? ownLayers.get() : shared)
{
    if (keeping == Keeping::Everything)
        finished.emplace(size);
}

void ScenePicture::Update(DrawList newList, View newView)
{
    newView.size = size;
    std::ranges::sort(newList.items, {}, &DrawList::Item::id);
    const Changes changes(list, newList);
    const bool newlyLit = newList.lighting != list.lighting;
    const bool newlySeen = surfacesSpent || view.size != size || PixelShift(view, newView) > kUnseenShift;
    list = std::move(newList);
    if (newlySeen)
        view = newView;

    for (const GLenum test : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(test);
    const bool shadowsShifted = shadows.Update(kit, list, changes);

    Damage damage(kit, list, view, kLongestOcclusionReach * float(size.y) + kFilterReach, shadows.Penumbra());
    damage.Add(changes);
    if (newlySeen) {
        damage.surfaces.Fill();
        damage.contact.Fill();
    }
    if (newlySeen || newlyLit || shadowsShifted)
        damage.shading.Fill();
    // Where others have drawn on the layers since, what lies round a change is gone, though what this picture shows is
    // not: so it is drawn again there once something has changed. All of it, the first time it draws on them.
    const auto over = layers->drawnOver.find(identity);
    const PixelArea drawnOver = over == layers->drawnOver.end() ? PixelArea{Vec2(0), Vec2(size)} : over->second;
    if (!damage.shading.IsEmpty() && !drawnOver.IsEmpty()) {
        damage.surfaces.Add(drawnOver);
        damage.contact.Add(drawnOver);
        damage.shading.Add(drawnOver.Grown(kFilterReach));
    }
    changed = damage.shading;
    if (changed.IsEmpty())
        return;
    if (!drawnOver.IsEmpty()) {
        // The shade is worked out only where something stands, and its blur reads a little beyond: there it must find
        // what a new layer holds, not another picture's shade.
        kit.Scissor({glm::floor(drawnOver.min / 2.0F), glm::ceil(drawnOver.max / 2.0F)});
        for (const gl::Surface* shade : {&layers->grainyOcclusion, &layers->occlusion}) {
            shade->framebuffer.Bind();
            glClearBufferfv(GL_COLOR, 0, std::array<float, 4>{}.data());
        }
        glDisable(GL_SCISSOR_TEST);
    }
    layers->DrawnOn(identity, {Vec2(0), Vec2(size)});

    // First, so that the driver draws them while it takes the rest.
    const TileMask outlined = DrawSilhouettes(damage);
    DrawSurfaces(damage.surfaces);
    // Lamps and sprites change the light but not the shapes, so a flickering fire costs no contact shade.
    DrawOcclusion(damage.contact.Within(damage.occupied));

    // These two mark their tiles in the stencil, and what is blended on top keeps to the marks.
    Bind(layers->lightPass, size);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawLight(damage);
    DrawBackground(damage);

    DrawPatches(damage);
    glDepthFunc(GL_LESS);
    DrawSeeThrough(damage.shading);
    DrawHidden(damage.shading);
    DrawSprites();
    glDisable(GL_DEPTH_TEST);
    DrawOutlines(outlined);

    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    SmoothEdges(damage);
}

void ScenePicture::Show(const gl::Framebuffer& target, const Overlay& overlay, const TileMask* within) const
{
    // Drawn rather than blitted: the software driver blits on the calling thread, but shades on all of them.
    target.Bind();
    for (const GLenum test : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(test);
    const bool stretched = size != target.Size();
    const Int2 shown = target.Size();
    const bool partly = within && !stretched;
    const std::vector<PixelArea> parts = partly ? within->Areas() : std::vector<PixelArea>{{Vec2(0), Vec2(shown)}};
    const auto limited = [&](const std::vector<PixelArea>& areas) { return partly ? Overlap(areas, parts) : areas; };

    // A picture on shared layers takes only a part of them.
    const Vec2 fill = Vec2(size) / Vec2(Finished().Size());
    const gl::Program& plain = kit.Use(stretched ? Shader::Stretch : Shader::Copy);
    plain.Set("uSource", Finished(), kSourceUnit);
    plain.Set("uFill", fill);
    if (!overlay.picture || overlay.picture->Size() != shown) {
        kit.Cover(parts, shown);
        return;
    }
    // Only where the overlay has anything is it read, which saves a pass over the screen.
    kit.Cover(limited(overlay.blank), shown);
    const gl::Program& overlaid = kit.Use(stretched ? Shader::OverlaidStretch : Shader::OverlaidCopy);
    overlaid.Set("uSource", Finished(), kSourceUnit);
    overlaid.Set("uFill", fill);
    overlaid.Set("uOverlay", *overlay.picture, kOverlayUnit);
    kit.Cover(limited(overlay.drawnOn), shown);
}

void ScenePicture::ShowBackdrop(DrawKit& kit, const gl::Framebuffer& target, Color background, const Overlay& overlay)
{
    target.Bind();
    for (const GLenum test : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(test);
    const Int2 shown = target.Size();
    kit.Use(Shader::Backdrop).Set("uColor", background);
    kit.Cover({{Vec2(0), Vec2(shown)}}, shown);
    if (!overlay.picture || overlay.picture->Size() != shown)
        return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    kit.Use(Shader::Copy).Set("uSource", *overlay.picture, kSourceUnit);
    kit.Cover(overlay.drawnOn, shown);
    glDisable(GL_BLEND);
}

const gl::Program& ScenePicture::Use(Shader shader) const
{
    const gl::Program& program = kit.Use(shader);
    const Vec2 slope = Vec2(size) / 2.0F / view.FocalLength();
    program.Set("uEye", view.position);
    program.Set("uRight", view.rotation * kRight * slope.x);
    program.Set("uUp", view.rotation * kUp * slope.y);
    program.Set("uForward", view.rotation * kForward);
    program.Set("uPixel", 1.0F / Vec2(size));
    program.Set("uSize", Vec2(size));
    program.Set("uShadeSize", Vec2(size / 2));
    program.Set("uFill", Vec2(size) / Vec2(layers->size));

    const Lighting& lighting = list.lighting;
    program.Set("uToSun", -glm::normalize(lighting.sunDirection));
    program.Set("uSun", Linear(lighting.sunColor) * lighting.sunIntensity);
    program.Set("uSky", Linear(lighting.skyColor) * lighting.ambientIntensity);
    program.Set("uGround", Linear(lighting.groundColor) * lighting.ambientIntensity);
    return program;
}

const gl::Program& ScenePicture::UseOnSurfaces(Shader shader) const
{
    const gl::Program& program = Use(shader);
    program.Set("uAlbedo", layers->albedo, kAlbedoUnit);
    program.Set("uNormals", layers->normals, kNormalsUnit);
    program.Set("uDistances", layers->distances, kDistancesUnit);
    return program;
}

void ScenePicture::Bind(const gl::Framebuffer& framebuffer, Int2 part) const
{
    framebuffer.Bind();
    glViewport(0, 0, part.x, part.y);
}

void ScenePicture::DrawSurfaces(const TileMask& tiles)
{
    if (tiles.IsEmpty())
        return;
    // Triangles that stray beyond the cleared tiles meet their own depth there, and change nothing.
    Bind(layers->surfacePass, size);
    // A clear of all the tiles clears the layers, and keeps to the picture's part of them only within the scissor.
    kit.Scissor({Vec2(0), Vec2(size)});
    kit.ClearDepth(tiles);
    kit.Scissor(tiles.Extent());
    const gl::Program& program = kit.Use(Shader::Surface);
    const Mat4 toClip = view.Matrix();
    for (const bool twoSided : {true, false})
        for (const DrawList::Item& item : list.items)
            if (!item.IsSeeThrough() && item.material.twoSided == twoSided)
                kit.Draw(program, item, toClip, tiles, Drawn());
    glDisable(GL_SCISSOR_TEST);
}

void ScenePicture::DrawOcclusion(const TileMask& tiles)
{
    glDisable(GL_DEPTH_TEST);
    Bind(layers->grainyOcclusion.framebuffer, size / 2);
    UseOnSurfaces(Shader::Occlusion)
        .Set("uReach",
             Vec3(kOcclusionReach, kOcclusionReach * view.FocalLength(), kLongestOcclusionReach * float(size.y)));
    kit.Cover(tiles);

    Bind(layers->occlusion.framebuffer, size / 2);
    const gl::Program& blur = kit.Use(Shader::Blur);
    blur.Set("uSource", layers->grainyOcclusion.texture, kSourceUnit);
    blur.Set("uShadeSize", Vec2(size / 2));
    kit.Cover(tiles);
}

void ScenePicture::DrawLight(const Damage& damage)
{
    glDepthFunc(GL_GREATER);
    std::vector<PixelArea> reaches;
    for (const DrawList::Lamp& lamp : list.lamps)
        reaches.push_back(damage.AreaOfBall(lamp.position, lamp.range));
    for (const LampRegion& region : LampRegions(damage.shading.Within(damage.occupied), reaches)) {
        std::vector<Vec4> places;
        std::vector<Vec4> colors;
        std::vector<Vec4> beams;
        for (const int lit : region.lamps) {
            const DrawList::Lamp& lamp = list.lamps[std::size_t(lit)];
            places.emplace_back(lamp.position, 1 / (lamp.range * lamp.range));
            colors.emplace_back(Linear(lamp.color) * lamp.intensity * kLampStrength, 0);
            beams.push_back(BeamOf(lamp));
        }
        const auto& [shader, lamps] = LightingFor(places.size());
        for (std::vector<Vec4>* values : {&places, &colors, &beams})
            values->resize(lamps);

        const gl::Program& program = UseOnSurfaces(shader);
        if (lamps > 0) {
            program.Set("uLampPlaces", places);
            program.Set("uLampColors", colors);
            program.Set("uLampBeams", beams);
        }
        program.Set("uSource", layers->occlusion.texture, kSourceUnit);
        shadows.Apply(program, kShadowUnit);
        kit.Cover(region.tiles);
    }
}

void ScenePicture::DrawBackground(const Damage& damage)
{
    const Lighting& lighting = list.lighting;
    glDepthFunc(GL_LEQUAL);
    kit.Use(Shader::Backdrop).Set("uColor", lighting.background);
    kit.Cover(damage.shading);

    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!lighting.groundHeight || damage.scene.IsEmpty())
        return;
    const gl::Program& program = Use(Shader::GroundShadow);
    program.Set("uColor", (lighting.background * kGroundShadowTint).WithAlpha(kGroundShadowStrength));
    program.Set("uHeight", *lighting.groundHeight);
    shadows.Apply(program, kShadowUnit);
    TileMask reached(size);
    for (const PixelArea& area : damage.ShadowOf(damage.scene))
        reached.Add(area);
    kit.Cover(damage.shading.Within(reached));
}

void ScenePicture::DrawPatches(const Damage& damage)
{
    glDepthFunc(GL_GREATER);
    // A patch tints the picture under it rather than covering it.
    glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Patch& patch : list.patches) {
        TileMask reached(size);
        reached.Add(damage.AreaOf(patch));
        const gl::Program& program = UseOnSurfaces(Shader::Patch);
        program.Set("uToPatch", glm::inverse(patch.matrix));
        program.Set("uColor", patch.color);
        program.Set("uShape", Vec3(glm::length(patch.matrix[0]), glm::length(patch.matrix[2]), patch.round));
        program.Set("uPatchCenter", Vec3(patch.matrix[3]));
        program.Set("uStriped", float(patch.striped));
        program.Set("uScreens", std::span<const Vec4>(patch.screens));
        program.Set("uScreenCount", float(patch.screenCount));
        kit.Cover(damage.shading.Within(reached));
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ScenePicture::DrawSeeThrough(const TileMask& tiles)
{
    std::multimap<float, const DrawList::Item*, std::greater<>> farthestFirst;
    for (const DrawList::Item& item : list.items)
        if (item.IsSeeThrough())
            farthestFirst.emplace(item.overScene ? 0 : glm::distance(kit.BoundsOf(item).Center(), view.position),
                                  &item);
    if (farthestFirst.empty())
        return;
    const gl::Program& program = Use(Shader::SeeThrough);
    const Mat4 toClip = view.Matrix();
    for (const auto& [distance, item] : farthestFirst)
        kit.Draw(program, *item, toClip, tiles, Drawn());
}

void ScenePicture::DrawHidden(const TileMask& tiles)
{
    // Drawn once on each pixel, on a stencil bit of its own, so that the parts hidden behind each other do not add up
    // to a denser shade.
    constexpr GLuint kMarked = 1;
    constexpr GLuint kShown = 2;
    const gl::Program* flat = nullptr;
    for (const DrawList::Item& item : list.items) {
        if (item.material.hiddenAlpha <= 0 || item.overScene)
            continue;
        if (!flat) {
            flat = &kit.Use(Shader::Silhouette);
            glDepthFunc(GL_GREATER);
            glStencilFunc(GL_EQUAL, kMarked, kMarked | kShown);
            glStencilMask(kShown);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        }
        DrawList::Item ghost = item;
        const Color tint = item.material.tint;
        const float alpha = item.material.hiddenAlpha;
        ghost.material.tint = Color{tint.r * alpha, tint.g * alpha, tint.b * alpha, alpha};
        kit.Draw(*flat, ghost, view.Matrix(), tiles, Drawn());
    }
    if (!flat)
        return;
    glStencilMask(~0U);
    glStencilFunc(GL_EQUAL, kMarked, kMarked);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDepthFunc(GL_LESS);
}

void ScenePicture::DrawSprites()
{
    if (list.sprites.empty())
        return;
    kit.Use(Shader::Sprite).Set("uToClip", view.Matrix());
    kit.Draw(list.sprites, view.rotation);
}

namespace {

/// The rectangle of the picture that the boxes round some meshes cover, as the view sees them.
struct OnScreen {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    void Enclose(const DrawList::Item& item, const View& view)
    {
        const Bounds box = item.mesh->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec2 seen(view.ToScreen(Vec3(item.matrix * Vec4(point, 1))));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    float Area() const
    {
        const Vec2 size = glm::max(high - low, Vec2(0));
        return size.x * size.y;
    }
};

/// The outlined items, each outline's after those of outlines that cover more of the picture, and marked by their
/// order in the alpha of their colour (1 for the last, one 255th less for each before it), so that the line of a thing
/// that lies before a larger one, in it or behind it on the screen can be drawn over the larger one: a card on a desk
/// under a folder in the hand, and as well a folder held behind the chair that keeps it from the desk.
std::vector<DrawList::Item> Layered(const std::vector<DrawList::Item>& outlined, const View& view)
{
    // Beyond this many, the larger ones share an order: a line over them all is drawn only for the later ones.
    constexpr int kMostOrders = 32;
    std::map<ObjectId, OnScreen> groups;
    for (const DrawList::Item& item : outlined)
        groups[item.group].Enclose(item, view);
    std::vector<std::pair<float, ObjectId>> bySize;
    for (const auto& [id, group] : groups)
        bySize.emplace_back(-group.Area(), id);
    std::ranges::sort(bySize);
    std::map<ObjectId, int> order;
    for (const auto& [size, group] : bySize)
        order.emplace(group, int(order.size()));
    std::vector<DrawList::Item> layered = outlined;
    std::ranges::stable_sort(layered, {}, [&](const DrawList::Item& item) { return order.at(item.group); });
    for (DrawList::Item& item : layered)
        item.material.tint.a = 1 - float(std::min(int(order.size()) - 1 - order.at(item.group), kMostOrders)) / 255;
    return layered;
}

} // namespace

TileMask ScenePicture::DrawSilhouettes(const Damage& damage)
{
    // A layer of what is outlined, kept only while something is.
    if (list.outlined.empty())
        silhouettes.reset();
    TileMask reached(size);
    for (const DrawList::Item& item : list.outlined)
        for (const Bounds& part : kit.PartsOf(item))
            reached.Add(damage.AreaOf(part).Grown(OutlineWidth() + 1));
    const TileMask tiles = damage.shading.Within(reached);
    if (tiles.IsEmpty())
        return tiles;

    // The outline reads a little beyond its tiles, and what was drawn last time must not show there. The layer starts
    // where the picture does, as drawing at another place would round the edges otherwise; beyond it the outline reads
    // its edge, which is left empty but where the picture ends, as on a layer of the picture's size.
    const PixelArea drawn = reached.Extent();
    const Int2 most(glm::min(glm::ceil(drawn.max) + 1.0F, Vec2(size)));
    if (!silhouettes || glm::any(glm::lessThan(silhouettes->texture.Size(), most))) {
        // Made a little larger, so that a thing that moves or turns does not make a new one in every frame.
        silhouettes.emplace(glm::min((most + kSilhouettesStep - 1) / kSilhouettesStep * kSilhouettesStep, size));
        silhouettesDrawn = {Vec2(0), Vec2(size)};
    }
    // Drawn as on the picture, of which the layer keeps only its part.
    Bind(silhouettes->framebuffer, size);
    glDisable(GL_DEPTH_TEST);
    kit.Scissor(drawn.With(silhouettesDrawn));
    glClearBufferfv(GL_COLOR, 0, std::array<float, 4>{}.data());
    kit.Scissor(drawn);
    glDisable(GL_BLEND);
    const gl::Program& flat = kit.Use(Shader::Silhouette);
    for (const DrawList::Item& item : Layered(list.outlined, view))
        kit.Draw(flat, item, view.Matrix(), reached, Drawn());
    glDisable(GL_SCISSOR_TEST);
    silhouettesDrawn = drawn;
    return tiles;
}

void ScenePicture::DrawOutlines(const TileMask& tiles)
{
    if (tiles.IsEmpty())
        return;
    const gl::Program& program = Use(Shader::Outline);
    program.Set("uSource", silhouettes->texture, kSourceUnit);
    program.Set("uCovered", Vec2(size) / Vec2(silhouettes->texture.Size()));
    program.Set("uWidth", OutlineWidth());
    kit.Cover(tiles);
}

float ScenePicture::OutlineWidth() const
{
    return std::max(kOutlineWidth * float(size.y), 1.0F);
}

void ScenePicture::SmoothEdges(const Damage& damage)
{
    surfacesSpent = !finished;
    if (finished)
        finished->framebuffer.Bind();
    else
        Bind(layers->onAlbedo, size);
    Use(Shader::SmoothEdges).Set("uSource", layers->lit, kSourceUnit);
    kit.Cover(damage.shading.Within(damage.occupied));
    kit.Use(Shader::Copy).Set("uSource", layers->lit, kSourceUnit);
    kit.Cover(damage.shading.Without(damage.occupied));
}

} // namespace engine
