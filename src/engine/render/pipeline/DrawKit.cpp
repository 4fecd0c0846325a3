#include "engine/render/pipeline/DrawKit.h"

#include "engine/render/Detail.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {

namespace {

/// The two triangles of a square, clockwise.
const std::array<Vec2, 6> kCorners{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};

/// The front slice of the depth range, which is kept for what is drawn over the scene.
constexpr double kOverSceneDepth = 0.25;

/// Narrower than this in a finished picture, a thing is drawn far: most of its fine triangles would be smaller than a
/// pixel.
constexpr float kSmallPixels = 64;

/// Narrower than this in a draft, a thing is drawn as a glance shows it, with vertices at most two pixels apart: the
/// draft is seen only while the view turns, and is then shown at twice its size. At each half of that width the glance
/// has half as many cells across, down to the last of its levels.
constexpr float kGlancePixels = 96;
constexpr int kGlanceCells = 48;
/// A glance that keeps more than this share of the triangles is not worth its memory.
constexpr float kMostGlanceShare = 0.8F;

/// Models are cached, so their meshes may outlive the room that showed them.
constexpr int kMostIdlePictures = 60;

/// The level of the glance at a thing so many pixels across, under `kGlancePixels`.
int GlanceLevelOf(float widest)
{
    int level = 0;
    while (level + 1 < kGlanceLevels && widest < kGlancePixels / float(2 << level))
        ++level;
    return level;
}

struct SpriteVertex {
    Vec3 position;
    Vec3 cornerAndShape;
    Color color;
};

} // namespace

const gl::Program& DrawKit::Use(Shader shader)
{
    auto known = programs.find(shader);
    if (known == programs.end()) {
        const ShaderSource source = SourceOf(shader);
        known = programs.try_emplace(shader, source.vertex, source.fragment).first;
    }
    known->second.Use();
    skipping = drawnShaders && !drawnShaders->contains(shader);
    return known->second;
}

Bounds DrawKit::BoundsOf(const DrawList::Item& item)
{
    return Uploaded(item.mesh).GetBounds().Transformed(item.matrix);
}

std::vector<Bounds> DrawKit::PartsOf(const DrawList::Item& item)
{
    std::vector<Bounds> parts;
    for (const auto* mesh : {&item.mesh, &item.coarseMesh, &item.farMesh})
        if (*mesh)
            for (const Bounds& part : Uploaded(*mesh).Parts())
                parts.push_back(part.Transformed(item.matrix));
    return parts;
}

void DrawKit::Draw(const gl::Program& program, const DrawList::Item& item, const Mat4& worldToClip,
                   const TileMask& tiles, Pass pass)
{
    const Mat4 toClip = worldToClip * item.matrix;
    const float volume = glm::determinant(glm::mat3(item.matrix));
    if (volume == 0 || skipping)
        return;
    const PixelArea covered = PixelArea::Covering(Uploaded(item.mesh).GetBounds(), toClip, tiles.Size());
    const Vec2 across = covered.max - covered.min;
    const float widest = std::max(across.x, across.y);
    const auto& source = MeshAt(item, pass != Pass::Finished  ? Detail::Coarse
                                      : widest < kSmallPixels ? Detail::Far
                                                              : Detail::Fine);
    const GpuMesh& mesh =
        pass == Pass::Draft && widest < kGlancePixels
            ? Glanced(source, item.material.twoSided ? Sides::Both : Sides::Front, GlanceLevelOf(widest))
            : Uploaded(source);
    if (!tiles.Touches(PixelArea::Covering(mesh.GetBounds(), toClip, tiles.Size()).Grown(1)))
        return;
    const Material& material = item.material;
    program.Set("uToClip", toClip);
    program.Set("uNormalToWorld", Mat4(glm::transpose(glm::inverse(glm::mat3(item.matrix)))));
    program.Set("uTint", material.tint);
    program.Set("uFinish", Vec3(material.emission, material.twoSided, item.plain));
    (material.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    glFrontFace(volume > 0 ? GL_CW : GL_CCW);
    if (item.overScene)
        glDepthRange(0, kOverSceneDepth);
    pacer.Drawn(mesh.Draw(toClip, tiles));
    if (item.overScene)
        glDepthRange(0, 1);
}

void DrawKit::Cover(const std::vector<PixelArea>& areas, Int2 size)
{
    std::vector<Vec2> vertices;
    for (const PixelArea& area : areas) {
        if (area.IsEmpty())
            continue;
        for (const Vec2& corner : kCorners) {
            const Vec2 pixel = glm::clamp(glm::mix(area.min, area.max, corner), Vec2(0), Vec2(size));
            vertices.push_back(pixel / Vec2(size) * 2.0F - 1.0F);
        }
    }
    if (vertices.empty() || skipping)
        return;
    glDisable(GL_CULL_FACE);
    rectangles.SetVertices(vertices);
    rectangles.Draw(0, static_cast<int>(vertices.size()));
}

void DrawKit::ClearDepth(const TileMask& tiles)
{
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    if (tiles.IsFull()) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glClearBufferfv(GL_COLOR, kDistanceOutput, std::array<float, 4>{kNothingThere}.data());
    } else {
        glDepthFunc(GL_ALWAYS);
        Use(Shader::Clear);
        Cover(tiles);
    }
    glDepthFunc(GL_LESS);
}

void DrawKit::Scissor(const PixelArea& area)
{
    const Int2 min(glm::floor(area.min));
    const Int2 size = glm::max(Int2(glm::ceil(area.max)) - min, Int2(0));
    glScissor(min.x, min.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
}

void DrawKit::Draw(const std::vector<DrawList::Sprite>& sprites, Quat facing)
{
    std::vector<SpriteVertex> vertices;
    for (const DrawList::Sprite& sprite : sprites) {
        // A halo stands in front of its lamp, so that the shade does not cut it.
        const float ahead = sprite.shape == DrawList::SpriteShape::Halo ? -1 : 0;
        for (const Vec2& corner : kCorners) {
            const Vec2 offset = corner * 2.0F - 1.0F;
            vertices.push_back({sprite.position + facing * Vec3(offset, ahead) * sprite.radius,
                                {offset, static_cast<int>(sprite.shape)},
                                sprite.color});
        }
    }
    if (skipping)
        return;
    glDisable(GL_CULL_FACE);
    billboards.SetVertices(vertices);
    billboards.Draw(0, static_cast<int>(vertices.size()));
}

void DrawKit::ForgetUnusedMeshes()
{
    for (auto& [mesh, upload] : meshes)
        ++upload.idlePictures;
    // A mesh drawn only could not be uploaded again.
    std::erase_if(meshes, [](const auto& entry) {
        const std::shared_ptr<const Mesh> source = entry.second.source.lock();
        return !source || (!source->drawnOnly && entry.second.idlePictures > kMostIdlePictures);
    });
}

DrawKit::Upload& DrawKit::UploadOf(const std::shared_ptr<const Mesh>& mesh)
{
    auto known = meshes.find(mesh.get());
    // An expired entry belongs to an earlier mesh at the same address.
    if (known == meshes.end() || known->second.source.expired()) {
        if (mesh->drawnOnly && mesh->vertices.empty() && !mesh->indices.empty())
            throw std::logic_error("A mesh whose vertices went to the driver is uploaded again");
        known = meshes.insert_or_assign(mesh.get(), Upload{mesh, GpuMesh(*mesh)}).first;
        // DrawnOnly makes such a mesh as a mutable one.
        if (mesh->drawnOnly)
            std::vector<Vertex>().swap(const_cast<Mesh&>(*mesh).vertices); // NOLINT
    }
    known->second.idlePictures = 0;
    return known->second;
}

const GpuMesh& DrawKit::Glanced(const std::shared_ptr<const Mesh>& mesh, Sides sides, int level)
{
    Upload& upload = UploadOf(mesh);
    auto& made = upload.glances[sides == Sides::Both ? 1 : 0][level];
    if (!made) {
        made.emplace();
        if (!mesh->vertices.empty())
            if (Mesh glance = Glance(*mesh, kGlanceCells >> level, sides);
                float(glance.indices.size()) <= float(mesh->indices.size()) * kMostGlanceShare)
                made->emplace(glance);
    }
    return *made ? **made : upload.mesh;
}

} // namespace engine
