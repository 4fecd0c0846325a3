#pragma once

#include "engine/core/Image.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Something that a Picture can show. Cheap to copy; copies are equal. An empty one draws nothing.
class Sprite {
public:
    using Supplier = std::function<std::shared_ptr<const Image>()>;

    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Image> image);
    /// An SVG file of the content folder: "art/portraits/mira.svg". Throws ContentError when there is none.
    static Sprite Art(const std::string& contentName);
    /// "art/icons/<name>.svg".
    static Sprite Icon(const std::string& name);
    /// The supplier is asked whenever the sprite is about to be drawn, until it gives an image. It may use the
    /// renderer, and is never called in a game that does not draw. The image is kept at the finest size that the
    /// interface draws it from in the frame it is made, and made again if it is later drawn larger.
    static Sprite Lazy(Supplier supplier);

    explicit operator bool() const { return !file.empty() || bitmap; }
    /// Whether it is made on demand, so that it may have nothing to draw yet.
    bool IsLazy() const;
    /// The SVG file's name; empty for other sprites.
    const std::string& File() const { return file; }
    /// Its own proportions; zero while there is nothing to draw.
    Vec2 NaturalSize() const;
    /// Vector art comes at the size asked for, an image as it is. Null while there is nothing to draw.
    std::shared_ptr<const Image> Pixels(Int2 size) const;
    /// Lets go of a lazy sprite's image, unless something still shows it: it is made again when next drawn.
    void Forget() const;
    /// Whether it can be drawn at once: it is not made on demand, or it holds an image made in this game.
    bool IsReady() const;
    /// Makes a lazy sprite's image ahead of its first drawing, to be shown that many pixels wide, if this frame has
    /// time for it. Returns whether there is nothing left to wait for: it is ready, or the game draws nothing.
    bool Prepare(int width) const;

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    struct Bitmap;

    std::string file;
    std::shared_ptr<Bitmap> bitmap;
};

} // namespace engine
