#include "engine/ui/Sprite.h"

#include "engine/core/Content.h"
#include "engine/core/ContentError.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Halving.h"
#include "engine/ui/VectorArt.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int kUnasked = std::numeric_limits<int>::max();

} // namespace

struct Sprite::Bitmap {
    std::shared_ptr<const Image> image;
    Supplier supplier;
    /// Of a lazy sprite: how large the supplier makes it, how often the kept image has been halved, and the fewest
    /// halvings asked for since it was made. Until the frame after, the image is kept whole.
    Vec2 madeSize{0};
    int halvings = 0;
    int fewestAsked = kUnasked;
    std::uint64_t madeInFrame = 0;
    /// Each game makes its own, so that what one drew never changes what the next one shows, or when.
    std::uint64_t madeInGame = 0;
    /// What was let go, for as long as something shows it.
    std::weak_ptr<const Image> forgotten;

    std::shared_ptr<const Image> Lazily(Int2 size);
    bool IsMadeInThisGame() const { return madeInGame == Time::Game(); }
};

std::shared_ptr<const Image> Sprite::Bitmap::Lazily(Int2 size)
{
    if (!IsMadeInThisGame()) {
        image = nullptr;
        forgotten.reset();
    }
    if (!image)
        image = forgotten.lock();
    const int needed = size.x > 0 ? Halving::HalvingsFor(int(madeSize.x), float(size.x)) : 0;
    const bool settled = image && Time::Frame() != madeInFrame;
    if (settled && halvings < fewestAsked && fewestAsked != kUnasked) {
        image = std::make_shared<const Image>(Halving::Halved(*image, fewestAsked - halvings));
        halvings = fewestAsked;
    }
    if (image && needed >= halvings) {
        if (!settled && size.x > 0)
            fewestAsked = std::min(fewestAsked, needed);
        return image;
    }
    // Made again when drawn larger than it is kept: what there is meanwhile is shown.
    if (!Renderer::Get().HasTimeForStill())
        return image;
    if (auto made = supplier()) {
        image = std::move(made);
        madeSize = Vec2(image->width, image->height);
        halvings = 0;
        fewestAsked = size.x > 0 ? Halving::HalvingsFor(image->width, float(size.x)) : kUnasked;
        madeInFrame = Time::Frame();
        madeInGame = Time::Game();
    }
    return image;
}

Sprite::Sprite(std::shared_ptr<const Image> image)
    : bitmap(image ? std::make_shared<Bitmap>(std::move(image)) : nullptr)
{
}

Sprite Sprite::Art(const std::string& contentName)
{
    if (!Content::Exists(contentName))
        throw ContentError(contentName, "", "there is no such picture");
    Sprite sprite;
    sprite.file = contentName;
    return sprite;
}

Sprite Sprite::Icon(const std::string& name)
{
    return Art(VectorArt::IconFile(name));
}

Sprite Sprite::Lazy(Supplier supplier)
{
    Sprite sprite;
    sprite.bitmap = std::make_shared<Bitmap>(nullptr, std::move(supplier));
    return sprite;
}

bool Sprite::IsLazy() const
{
    return bitmap && bitmap->supplier;
}

Vec2 Sprite::NaturalSize() const
{
    if (!file.empty())
        return VectorArt::NaturalSize(file);
    if (bitmap && bitmap->supplier && bitmap->madeSize.x > 0 && bitmap->IsMadeInThisGame())
        return bitmap->madeSize;
    const auto image = Pixels({});
    return image ? Vec2(image->width, image->height) : Vec2(0);
}

std::shared_ptr<const Image> Sprite::Pixels(Int2 size) const
{
    if (!file.empty())
        return VectorArt::Rasterize(file, size);
    if (!bitmap)
        return nullptr;
    return bitmap->supplier ? bitmap->Lazily(size) : bitmap->image;
}

bool Sprite::IsReady() const
{
    return !IsLazy() || (bitmap->IsMadeInThisGame() && bitmap->image);
}

bool Sprite::Prepare(int width) const
{
    if (!IsLazy() || !Renderer::Get().IsDrawing())
        return true;
    // Takes back what was let go while something still shows it, or makes it if there is time.
    bitmap->Lazily({width, width});
    return IsReady();
}

void Sprite::Forget() const
{
    if (!bitmap || !bitmap->supplier || !bitmap->image)
        return;
    bitmap->forgotten = std::exchange(bitmap->image, nullptr);
}

} // namespace engine
