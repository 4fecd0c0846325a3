#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/pipeline/ScenePicture.h"
#include "engine/scene/Scene.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <malloc.h>

namespace engine {

namespace {

/// Beyond this many pixels, edges are fine enough without the cost of drawing four times as many.
constexpr int kMostSupersampledPixels = 1920 * 1200;
constexpr int kMostKeptBytes = 128 << 20;
constexpr int kLargestHeapBlock = 2 << 20;

bool IsSoftwareDriver()
{
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "Software"},
                               [&](std::string_view name) { return driver.find(name) != std::string_view::npos; });
}

/// The software driver allocates and frees megabytes of small blocks in every frame. Handing them back to the system
/// each time, and faulting them in again, would cost more than the drawing.
void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, kMostKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

bool CanSupersample(Int2 size)
{
    return size.x * size.y <= kMostSupersampledPixels;
}

} // namespace

Renderer::Renderer(bool drawing)
    : kit(drawing ? std::make_unique<DrawKit>() : nullptr), software(drawing && IsSoftwareDriver())
{
    if (software)
        KeepFreedMemory();
}

Renderer::~Renderer() = default;

DrawList Renderer::Collect(const Entity& root)
{
    DrawList list;
    for (const Drawable* drawable : root.FindAllInChildren<Drawable>())
        if (drawable->IsEnabled())
            drawable->AddTo(list);
    return list;
}

void Renderer::DrawScene(const gl::Framebuffer& target)
{
    still.reset();
    const Int2 size = target.Size();
    if (!screen || screen->ShownSize() != size) {
        screen.reset();
        screen = std::make_unique<ScenePicture>(*kit, size, !software && CanSupersample(size));
    }
    DrawList list = Collect(Scene::Get().World());
    if (Camera::Main && Camera::Main->IsActiveAndEnabled())
        screen->Update(std::move(list), Camera::Main->GetView());
    else
        screen->Update({.lighting = list.lighting}, {});
    screen->Show(target);
    kit->ForgetDeadMeshes();
}

Image Renderer::DrawStill(DrawList list, const View& view)
{
    const Int2 size = view.size;
    if (!IsDrawing())
        return {size.x, size.y, std::vector<std::uint8_t>(std::size_t(4) * size.x * size.y)};
    if (!still || still->ShownSize() != size) {
        still.reset();
        still = std::make_unique<ScenePicture>(*kit, size, CanSupersample(size));
    }
    const gl::Surface result(size);
    still->Update(std::move(list), view);
    still->Show(result.framebuffer);
    kit->ForgetDeadMeshes();
    return result.framebuffer.Read();
}

} // namespace engine
