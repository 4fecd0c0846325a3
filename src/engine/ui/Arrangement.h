#pragma once

#include "engine/ui/Placement.h"

#include <vector>

namespace engine {

class Layout;
class Rect;

/// Works out where elements lie. Nothing is remembered between calls but the text that labels have shaped, so there is
/// nothing to mark as out of date.
class Arrangement {
public:
    /// Lays out the way from the canvas down to this element, and returns what takes its units to the screen.
    static Placement Resolve(Rect& rect);
    /// Of an element that has been laid out: lays out and returns its active children, and `also` even if inactive.
    static std::vector<Rect*> PlaceChildren(Rect& parent, const Rect* also = nullptr);
    /// Of an element that has been laid out.
    static Vec2 SizeOf(const Rect& rect);
    static Placement ToParent(const Rect& rect);
    /// Null for the root of a canvas.
    static Rect* ParentOf(const Rect& rect);
    /// From the units of a root's parent, which is the screen, to pixels.
    static Placement ScreenPlacement();

private:
    static Placement ResolveInWorld(Rect& rect, float worldUnit);
    static void PlaceAtAnchors(Rect& rect, Vec2 parentSize);
    static void PlaceInLine(const Layout& layout, const std::vector<Rect*>& children, Vec2 size);
    static void PlaceInGrid(const Layout& layout, const std::vector<Rect*>& children, Vec2 size);
};

} // namespace engine
