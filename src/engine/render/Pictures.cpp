/*
 * Makes still pictures of models, entities and the scene by filling a draw list and passing it to
 * the renderer's DrawStill. Models and entities go through RenderFramed, which settles the
 * lighting and places a camera around the subject; RenderView uses an existing camera instead.
 */
#include "engine/render/Pictures.h"

#include "engine/model/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kFieldOfView = 20;
const Vec3 kSunBehindShoulder{0.5F, -0.72F, 0.48F};

void AddModel(DrawList& list, const Model& model, const Mat4& parent)
{
    const Mat4 matrix = parent * Compose(model.position, model.rotation, model.scale);
    // No renderer stands behind a piece, so its place in the list serves as its id, which keeps
    // ids distinct within the picture.
    for (const ModelPiece& piece : model.pieces)
        if (!piece.mesh->indices.empty())
            list.items.push_back({{static_cast<std::uint32_t>(list.items.size())}, piece.mesh, matrix, piece.material});
    for (const Model& part : model.parts)
        AddModel(list, part, matrix);
}

/// Pushes each of the four sides of the view's pyramid up against the outermost vertex.
View Frame(const DrawList& list, const Framing& framing)
{
    View view{{}, FromEuler({framing.pitch, framing.yaw, 0}), kFieldOfView, framing.size};
    // How far sideways the view may reach per unit of depth, margin left out: at 0.06, 0.44 of the
    // picture on each side of the middle.
    const Vec2 slope = Vec2(framing.size) * (0.5F - framing.margin) / view.FocalLength();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    float nearest = low.x;
    // Only mesh items count; halos may reach past the margin.
    for (const DrawList::Item& item : list.items) {
        const Mat4 toView = glm::mat4_cast(glm::conjugate(view.rotation)) * item.matrix;
        for (const Vertex& vertex : item.mesh->vertices) {
            const Vec3 point = toView * Vec4(vertex.position, 1);
            // Slides each point along the pyramid's sides to depth 0, where the outermost values
            // fix the four sides.
            low = glm::min(low, Vec2(point) + slope * point.z);
            high = glm::max(high, Vec2(point) - slope * point.z);
            nearest = std::min(nearest, point.z);
        }
    }
    // Without vertices the limits are still at their starting extremes and give no usable
    // position.
    if (list.items.empty())
        return view;
    // Where opposite sides meet, for width and for height. With slope 0.5 and points at x = -1 and
    // 1, z = 0, this is (-1 - 1) / 1 = -2, two units back.
    const Vec2 depths = (low - high) / (2.0F * slope);
    // The smallest depth is the farthest back, so both directions fit and the nearest vertex stays
    // beyond the near plane.
    view.position =
        view.rotation * Vec3((low + high) / 2.0F, std::min({depths.x, depths.y, nearest - 2 * View::kNearPlane}));
    return view;
}

Image RenderFramed(DrawList list, const Framing& framing)
{
    // Replaces any lighting that was collected with the subject. The default sun turns with the
    // yaw, so it keeps its place relative to the camera.
    list.lighting = framing.lighting.value_or(
        Lighting{.sunDirection = AngleAxis(framing.yaw, kUp) * kSunBehindShoulder, .background = Color().WithAlpha(0)});
    const View view = Frame(list, framing);
    return Renderer::Get().DrawStill(std::move(list), view);
}

} // namespace

Image RenderModel(const Model& model, const Framing& framing)
{
    DrawList list;
    AddModel(list, model, Mat4(1));
    return RenderFramed(std::move(list), framing);
}

Image RenderEntity(const Entity& root, const Framing& framing)
{
    return RenderFramed(Renderer::Collect(root), framing);
}

Image RenderView(const Camera& camera, Int2 size)
{
    View view = camera.GetView();
    view.size = size;
    return Renderer::Get().DrawStill(Renderer::Collect(Scene::Get().World()), view);
}

Image Greyed(Image image)
{
    // The weights add up to 256, so white stays 255, while pure red becomes 76. The fourth byte,
    // alpha, is left alone.
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4)
        std::fill_n(pixel, 3, static_cast<std::uint8_t>((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) / 256));
    return image;
}

} // namespace engine
