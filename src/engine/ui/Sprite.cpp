#include "engine/ui/Sprite.h"

#include "engine/core/Content.h"
#include "engine/core/ContentError.h"
#include "engine/render/Renderer.h"
#include "engine/ui/VectorArt.h"

namespace engine {

struct Sprite::Bitmap {
    std::shared_ptr<const Image> image;
    Supplier supplier;
};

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

Vec2 Sprite::NaturalSize() const
{
    if (!file.empty())
        return VectorArt::NaturalSize(file);
    const auto image = Pixels({});
    return image ? Vec2(image->width, image->height) : Vec2(0);
}

std::shared_ptr<const Image> Sprite::Pixels(Int2 size) const
{
    if (!file.empty())
        return VectorArt::Rasterize(file, size);
    if (!bitmap)
        return nullptr;
    if (!bitmap->image && Renderer::Get().HasTimeForStill())
        bitmap->image = bitmap->supplier();
    return bitmap->image;
}

} // namespace engine
