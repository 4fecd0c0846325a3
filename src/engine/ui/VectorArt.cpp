/*
 * Parses SVG files with librsvg and draws them through Cairo into images of a requested size. A
 * parsed drawing stays for the life of the process, while finished images go into a second cache
 * that is trimmed from time to time. Rasterize looks in that cache first and otherwise goes
 * through Draw, which gets the drawing from Load. The caches are plain maps without a lock, so
 * calls must not overlap between threads.
 */
#include "engine/ui/VectorArt.h"

#include "engine/core/Content.h"
#include "engine/core/ContentError.h"
#include "engine/text/CairoSheet.h"
#include "engine/text/GlibPointer.h"

#include <librsvg/rsvg.h>

#include <map>

namespace engine::VectorArt {
namespace {

constexpr std::size_t kMostBytesKept = 16 << 20;
constexpr std::string_view kIconFolder = "art/icons/";

struct Drawing {
    GlibPointer<RsvgHandle> handle;
    Vec2 size{0};
};

// Takes ownership of the error and does nothing for null. The message is copied first because
// g_error_free releases it too.
void Check(const std::string& name, GError* error)
{
    if (!error)
        return;
    const std::string problem = error->message;
    g_error_free(error);
    throw ContentError(name, "", problem);
}

Drawing Read(const std::string& name)
{
    // Read through its path, so that it can refer to the files beside it.
    GError* error = nullptr;
    // The handle gets its owner before the error is checked, so a throw from Check leaks nothing.
    Drawing drawing{GlibPointer<RsvgHandle>(rsvg_handle_new_from_file((Content::Root() + "/" + name).c_str(), &error))};
    Check(name, error);

    gboolean hasViewBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(drawing.handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    // The viewBox is preferred, then the width and height in pixels. If neither gives a size, box
    // holds zeros and the test below throws, which also keeps Draw from dividing by zero.
    if (!hasViewBox)
        rsvg_handle_get_intrinsic_size_in_pixels(drawing.handle.get(), &box.width, &box.height);
    if (box.width <= 0 || box.height <= 0)
        throw ContentError(name, "viewBox", "is missing or empty");
    drawing.size = Vec2(box.width, box.height);
    return drawing;
}

const Drawing& Load(const std::string& name)
{
    static std::map<std::string, Drawing> drawings;
    const auto known = drawings.find(name);
    // References into a std::map survive later insertions, so callers may hold on to the result.
    // Read runs before anything is inserted, so a file that failed is tried again next time.
    return known != drawings.end() ? known->second : drawings.emplace(name, Read(name)).first->second;
}

/// The images made lately, by size and file, and how many bytes have been added since the last were let go.
struct Kept {
    std::map<std::tuple<int, int, std::string>, std::shared_ptr<const Image>> images;
    std::size_t bytesAdded = 0;
} kept;

Image Draw(const std::string& name, Int2 size)
{
    const Drawing& drawing = Load(name);
    const CairoSheet sheet(size);
    // The viewport is in the drawing's own units and the stretching is left to Cairo: a 24 by 24
    // drawing asked for at 48 by 96 is scaled by 2 and 4. A viewport of the target size would let
    // librsvg keep the proportions instead.
    const Vec2 scale = Vec2(size) / drawing.size;
    cairo_scale(sheet.Pen(), scale.x, scale.y);
    const RsvgRectangle viewport{0, 0, drawing.size.x, drawing.size.y};
    GError* error = nullptr;
    rsvg_handle_render_document(drawing.handle.get(), sheet.Pen(), &viewport, &error);
    Check(name, error);
    return sheet.ToImage();
}

} // namespace

Vec2 NaturalSize(const std::string& contentName)
{
    return Load(contentName).size;
}

std::shared_ptr<const Image> Rasterize(const std::string& contentName, Int2 size)
{
    // Clamped before the key is made, so sizes that end up equal share one image.
    size = glm::clamp(size, Int2(1), Int2(CairoSheet::kLongestSide));
    const std::tuple key{size.x, size.y, contentName};
    if (const auto known = kept.images.find(key); known != kept.images.end())
        return known->second;

    // The count is of bytes added since the last trim, not of bytes held, so this is no hard
    // limit. Trimming before drawing keeps the new image, which has no other owner yet, from being
    // dropped at once.
    if (kept.bytesAdded > kMostBytesKept)
        ForgetUnused();
    const auto image = std::make_shared<const Image>(Draw(contentName, size));
    kept.bytesAdded += image->pixels.size();
    return kept.images[key] = image;
}

void ForgetUnused()
{
    // A count of 1 means that the map is the sole owner.
    std::erase_if(kept.images, [](const auto& entry) { return entry.second.use_count() == 1; });
    kept.bytesAdded = 0;
}

bool IsOneColorIcon(const std::string& contentName)
{
    static std::map<std::string, bool> answers;
    // The folder is tested first, so a file outside it is not opened to find the answer.
    if (!answers.contains(contentName))
        answers[contentName] = contentName.starts_with(kIconFolder) &&
                               Content::Read(contentName).find("currentColor") != std::string::npos;
    return answers[contentName];
}

std::string IconFile(const std::string& icon)
{
    return std::string(kIconFolder) + icon + ".svg";
}

} // namespace engine::VectorArt
