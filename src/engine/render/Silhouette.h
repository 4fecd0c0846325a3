#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/View.h"
#include "engine/ui/Placement.h"

#include <cstdint>
#include <vector>

namespace engine {

class Entity;

/// What the meshes on and below an entity cover of the picture, on a grid of small squares: unlike the box round
/// them it leaves out the floor round a lamp's pole or under a chair. In pixels from the bottom left, as `View` has
/// them.
class Silhouette {
public:
    /// The side of a square, in pixels.
    static constexpr int kCell = 6;

    Silhouette() = default;
    /// The meshes that are drawn, or merged into a static batch, as the view sees them; only what lies on the screen.
    static Silhouette Of(const Entity& root, const View& view);
    /// What a box covers, as the view sees it.
    static Silhouette OfBox(const Bounds& box, const View& view);

    /// Of `area`, how many pixels it covers, to the nearest square.
    float Covered(const Area& area) const;
    bool IsEmpty() const { return count == 0; }

private:
    friend struct SilhouetteMaker;

    /// The squares from `origin`, `size` of them, each marked or not; and the sums over them, from the corner, one
    /// row and column wider, so that any rectangle of them is counted at once.
    Int2 origin{0}, size{0};
    std::vector<std::uint32_t> sums;
    std::uint32_t count = 0;
};

} // namespace engine
