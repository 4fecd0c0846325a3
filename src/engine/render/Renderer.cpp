#include "engine/render/Renderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Overlay.h"
#include "engine/render/gl/Driver.h"
#include "engine/render/pipeline/ScenePicture.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <malloc.h>
#include <utility>

namespace engine {

namespace {

using Finish = ScenePicture::Finish;

/// Beyond this many pixels, edges are fine enough without the cost of drawing four times as many.
constexpr int kMostSupersampledPixels = 1920 * 1200;
constexpr int kMostKeptBytes = 128 << 20;
/// The colour, normal and distance textures of every picture, a still's and the draft's included, are larger than
/// this. Mapped apart from the heap, they go back to the system as soon as the picture is freed, rather than being kept
/// for the driver's small blocks.
constexpr int kLargestHeapBlock = 512 << 10;

constexpr std::chrono::milliseconds kStillTimePerFrame{10};

/// A camera that shifts the picture by this many pixels in a frame blurs it for the eye anyway.
constexpr float kDraftShift = 2;
/// The draft outlasts a short halt, so that an uneven drag does not flicker between the two pictures.
constexpr int kDraftFrames = 3;
/// After this many frames at rest the draft is let go, some megabytes, and made again when the camera next moves.
constexpr int kDraftRestFrames = 30;

/// The software driver allocates and frees megabytes of small blocks in every frame. Handing them back to the system
/// each time, and faulting them in again, would cost more than the drawing.
void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, kMostKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

/// What the driver kept for a burst of drawing, such as turning the view or a run of card pictures, lies free once the
/// picture has come to rest, or once a frame's stills are made; held on to, it would stand under every burst after it.
/// Handed back then, it costs about a millisecond in a frame that draws little.
void HandBackFreedMemory()
{
    malloc_trim(0);
}

Finish FinestFor(Int2 size)
{
    return size.x * size.y <= kMostSupersampledPixels ? Finish::Supersampled : Finish::Plain;
}

} // namespace

Renderer::Renderer(bool drawing)
    : kit(drawing ? std::make_unique<DrawKit>() : nullptr), software(drawing && gl::IsSoftwareDriver())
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

bool Renderer::HasTimeForStill()
{
    const auto now = std::chrono::steady_clock::now();
    firstStillOfFrame = firstStillOfFrame.value_or(now);
    return !live || now - *firstStillOfFrame < kStillTimePerFrame;
}

std::vector<PixelArea> Renderer::DrawScene(const gl::Framebuffer& target, const Overlay& overlay)
{
    const std::vector<PixelArea> everywhere{{Vec2(0), Vec2(target.Size())}};
    DrawList list = Collect(Scene::Get().World());
    if (!Camera::Main || !Camera::Main->IsActiveAndEnabled()) {
        ScenePicture::ShowBackdrop(*kit, target, list.lighting.background, overlay);
        if (lastStillFrame != Time::Frame())
            lastCompleteFrame = Time::Frame();
        lastShown = nullptr;
        return everywhere;
    }
    View view = Camera::Main->GetView();
    view.size = target.Size();

    ScenePicture& picture = PictureFor(view);
    // The interface is recorded first, so the stills of this frame have been made.
    if (&picture == screen.get() && lastStillFrame != Time::Frame())
        lastCompleteFrame = Time::Frame();
    // Stills come in runs, one frame after another, and those drawn on the screen's layers would have it draw again
    // what they covered in each of those frames: a live one shows the room as it stood until they are done.
    if (!live || &picture != screen.get() || lastStillOnLayersFrame != Time::Frame())
        picture.Update(std::move(list), view);
    kit->ForgetUnusedMeshes();

    const bool patched = target.KeepsPicture() && target.Identity() == lastTarget && &picture == lastShown &&
                         picture.Changed().Size() == target.Size();
    lastShown = &picture;
    lastTarget = target.Identity();
    if (!patched) {
        picture.Show(target, overlay);
        return everywhere;
    }
    TileMask changed = picture.Changed();
    for (const PixelArea& area : overlay.changed)
        changed.Add(area);
    picture.Show(target, overlay, &changed);
    return changed.Areas();
}

ScenePicture& Renderer::PictureFor(const View& view)
{
    const bool resized = view.size != lastView.size;
    const Finish finest = software ? Finish::Plain : FinestFor(view.size);
    if (resized) {
        screen.reset();
        draft.reset();
        still.reset();
        layers = std::make_unique<PictureLayers>(ScenePicture::DrawnSize(view.size, finest));
        lastShown = nullptr;
    }
    // Starting with the draft also has it ready by the time the camera first moves.
    const bool moving = resized || PixelShift(lastView, view) > kDraftShift;
    lastView = view;
    draftFramesLeft = moving && live && software ? kDraftFrames : std::max(draftFramesLeft - 1, 0);

    const bool drafting = draftFramesLeft > 0;
    restingFrames = drafting ? 0 : restingFrames + 1;
    if (restingFrames >= kDraftRestFrames)
        ForgetDraft();
    const bool resting = restingFrames >= kDraftRestFrames && Time::Frame() - lastStillFrame >= kDraftRestFrames;
    if (resting && !handedBack && live && software)
        HandBackFreedMemory();
    handedBack = resting;
    std::unique_ptr<ScenePicture>& picture = drafting ? draft : screen;
    if (!picture) {
        // The drafts that a new size starts with have had their use by the time its whole picture is made, and would
        // stand beside it.
        if (!drafting)
            ForgetDraft();
        picture = std::make_unique<ScenePicture>(*kit, view.size, drafting ? Finish::Draft : finest,
                                                 ScenePicture::Keeping::Everything, layers.get());
    }
    return *picture;
}

void Renderer::ForgetDraft()
{
    if (lastShown == draft.get())
        lastShown = nullptr;
    draft.reset();
}

void Renderer::EndStills()
{
    firstStillOfFrame.reset();
    const bool madeStills = still != nullptr;
    still.reset();
    // Each still of a run leaves the driver's freed memory elsewhere in the heap, which the next does not fill.
    if (madeStills && live && software)
        HandBackFreedMemory();
}

Image Renderer::DrawStill(DrawList list, const View& view)
{
    const Int2 size = view.size;
    lastStillFrame = Time::Frame();
    if (!IsDrawing())
        return {size.x, size.y, std::vector<std::uint8_t>(std::size_t(4) * size.x * size.y)};
    // A draft that the camera is not using would stand beside the still.
    if (draftFramesLeft == 0)
        ForgetDraft();
    if (!still || still->ShownSize() != size) {
        still.reset();
        still =
            std::make_unique<ScenePicture>(*kit, size, FinestFor(size), ScenePicture::Keeping::ShownOnly, layers.get());
    }
    const gl::Surface result(size);
    if (still->SharesLayers())
        lastStillOnLayersFrame = Time::Frame();
    still->Update(std::move(list), view);
    still->Show(result.framebuffer);
    kit->ForgetUnusedMeshes();
    return result.framebuffer.Read();
}

} // namespace engine
