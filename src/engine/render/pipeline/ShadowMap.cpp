#include "engine/render/pipeline/ShadowMap.h"

#include "engine/render/gl/Driver.h"

#include <epoxy/gl.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace engine {

namespace {

/// Of the casters' size: the room that they have to move in, and the rim that stays empty for what lies outside.
constexpr float kSlack = 0.04F;
constexpr float kRim = 0.02F;
constexpr float kLeastFill = 0.6F;
constexpr float kWidestFilterTexels = 8;

} // namespace

ShadowMap::ShadowMap(int texels, bool supersampled, bool keepsStillApart)
    : surface(Int2(texels), gl::Texture::Format::Shadow),
      supersampled(supersampled),
      keepsStillApart(keepsStillApart && gl::CopiesImages())
{
}

bool ShadowMap::Update(DrawKit& kit, const DrawList& list, const Changes& changes)
{
    const Int2 size = surface.texture.Size();
    TileMask stale(size);
    const bool fitted = Fit(kit, list, changes);
    if (fitted)
        stale.Fill();
    for (const DrawList::Item& item : changes.differing.items)
        if (item.CastsShadow())
            for (const Bounds& part : kit.PartsOf(item))
                stale.Add(PixelArea::Covering(part, toClip, size).Grown(1));
    if (stale.IsEmpty())
        return false;

    TileMask unsettled = keepsStillApart ? Unsettled(kit, list, changes) : TileMask(size);
    if (fitted)
        unsettled.Fill();
    if (restless.empty()) {
        // Nothing has moved, or all that did is gone: one map is enough, and the other is made again when needed.
        still.reset();
        surface.framebuffer.Bind();
        kit.ClearDepth(stale);
        DrawCasters(kit, list, stale);
        return fitted;
    }
    if (!still) {
        // The map still shows the last list: all that stands still, and what has just begun to move where it was,
        // which is unsettled.
        still.emplace(size, gl::Texture::Format::Shadow);
        if (!fitted) {
            TileMask everywhere(size);
            everywhere.Fill();
            CopyDepth(surface, *still, everywhere);
        }
    }
    if (!unsettled.IsEmpty()) {
        still->framebuffer.Bind();
        kit.ClearDepth(unsettled);
        DrawCasters(kit, list, unsettled, Casters::Still);
    }
    CopyDepth(*still, surface, stale);
    surface.framebuffer.Bind();
    DrawCasters(kit, list, stale, Casters::Restless);
    return fitted;
}

TileMask ShadowMap::Unsettled(DrawKit& kit, const DrawList& list, const Changes& changes)
{
    const Int2 size = surface.texture.Size();
    TileMask unsettled(size);
    std::vector<ObjectId> started;
    for (const DrawList::Item& item : changes.differing.items) {
        if (!item.CastsShadow() || IsRestless(item.id))
            continue;
        // Something that begins to move leaves the map of what stands still, where it was and where it is.
        if (std::ranges::binary_search(changes.moving, item.id))
            started.push_back(item.id);
        for (const Bounds& part : kit.PartsOf(item))
            unsettled.Add(PixelArea::Covering(part, toClip, size).Grown(1));
    }
    restless.insert(restless.end(), started.begin(), started.end());
    std::ranges::sort(restless);
    const auto [repeated, end] = std::ranges::unique(restless);
    restless.erase(repeated, end);
    // What is gone was never in the map of what stands still.
    std::erase_if(restless,
                  [&](ObjectId id) { return !std::ranges::binary_search(list.items, id, {}, &DrawList::Item::id); });
    return unsettled;
}

PixelArea ShadowMap::DrawnOn(const TileMask& tiles) const
{
    // Only the stale part is drawn, never the edge: lookups beyond the map read it, and nothing may cast a shadow
    // there.
    const Int2 size = tiles.Size();
    const PixelArea stained = tiles.Extent();
    return {glm::max(stained.min, Vec2(1)), glm::min(stained.max, Vec2(size - 1))};
}

void ShadowMap::DrawCasters(DrawKit& kit, const DrawList& list, const TileMask& tiles, Casters casters) const
{
    kit.Scissor(DrawnOn(tiles));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(supersampled ? 2.5F : 1.5F, 4);
    const gl::Program& program = kit.Use(Shader::Caster);
    for (const bool twoSided : {false, true})
        for (const DrawList::Item& item : list.items)
            if (item.CastsShadow() && item.material.twoSided == twoSided &&
                (casters == Casters::All || IsRestless(item.id) == (casters == Casters::Restless)))
                kit.Draw(program, item, toClip, tiles, DrawKit::Pass::Shadows);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::CopyDepth(const gl::Surface& from, const gl::Surface& to, const TileMask& tiles)
{
    // Texels as they are, the edge too: neither map is ever drawn on there, so it stays as clear as it was made.
    const Int2 size = tiles.Size();
    for (const PixelArea& area : tiles.Areas()) {
        const Int2 min = glm::clamp(Int2(glm::floor(area.min)), Int2(0), size);
        const Int2 extent = glm::clamp(Int2(glm::ceil(area.max)), Int2(0), size) - min;
        if (extent.x > 0 && extent.y > 0)
            glCopyImageSubData(from.texture.Number(), GL_TEXTURE_2D, 0, min.x, min.y, 0, to.texture.Number(),
                               GL_TEXTURE_2D, 0, min.x, min.y, 0, extent.x, extent.y, 1);
    }
}

void ShadowMap::Apply(const gl::Program& program, int unit) const
{
    const float texel = 1 / float(surface.texture.Size().x);
    program.Set("uShadowMap", surface.texture, unit);
    program.Set("uToShadowMap", Compose(Vec3(0.5F), Quat(), Vec3(0.5F)) * toClip);
    program.Set("uShadowFilter", supersampled ? Vec3(1.2F * texel, 1.2F * texel, 1.5F * TexelSize())
                                              : Vec3(0.6F * texel, 0, TexelSize()));
}

float ShadowMap::Penumbra() const
{
    return kWidestFilterTexels * TexelSize();
}

bool ShadowMap::Fit(DrawKit& kit, const DrawList& list, const Changes& changes)
{
    const Vec3 direction = glm::normalize(list.lighting.sunDirection);
    const Mat4 toSun = glm::mat4_cast(glm::conjugate(LookRotation(direction)));
    Bounds all;
    Bounds still;
    for (const DrawList::Item& item : list.items) {
        if (!item.CastsShadow())
            continue;
        const Bounds box = kit.BoundsOf(item).Transformed(toSun);
        all.Enclose(box);
        if (!std::ranges::binary_search(changes.moving, item.id))
            still.Enclose(box);
    }
    if (all.IsEmpty())
        all = Bounds::Around(Vec3(0), Vec3(1));
    const float extent = glm::length(all.Size());
    const bool holds = still.IsEmpty() || (covered.Contains(still.min) && covered.Contains(still.max));
    if (direction == sunDirection && holds && extent >= kLeastFill * glm::length(covered.Size()))
        return false;

    sunDirection = direction;
    covered = Bounds::Around(all.Center(), all.Extents() + kSlack * extent);
    const Bounds map = Bounds::Around(covered.Center(), covered.Extents() + kRim * extent);
    toClip = glm::orthoLH_NO(map.min.x, map.max.x, map.min.y, map.max.y, map.min.z, map.max.z) * toSun;
    return true;
}

float ShadowMap::TexelSize() const
{
    return std::max(covered.Size().x, covered.Size().y) / float(surface.texture.Size().x);
}

} // namespace engine
