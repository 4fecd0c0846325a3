#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/input/IHitSource.h"
#include "engine/ui/Placement.h"

#include <string>
#include <vector>

namespace engine {

class Canvas;
class PaintList;
class Entity;

/// All the canvases of the running game.
class Interface : public Subsystem<Interface>, public IHitSource {
public:
    /// The elements that block the pointer at a screen point, topmost first.
    std::vector<Entity*> Raycast(Vec2 screenPoint) const;
    struct Covered {
        Entity* element;
        Area area; ///< Pixels: the box round the element as drawn, within its clip.
    };
    /// Every element that blocks the pointer and what it covers, in one pass: for many points at once.
    std::vector<Covered> Blocking() const;
    Entity* HitAt(Vec2 screenPoint) const override;
    /// What the screen canvases of a higher order than `order` draw panels on or take the pointer on, in pixels, where
    /// they are mostly opaque: what is drawn under them there is hidden or out of reach. One walk of the interface.
    std::vector<Area> CoveredAreas(int order) const;

    /// The one selected element, if any. A selected control looks as it does under the pointer.
    Entity* Selected() const;
    void Select(Entity* element);

    /// Tells the element's own listeners, as if the pointer had come or gone.
    static void SendPointerEnter(Entity& element);
    static void SendPointerExit(Entity& element);

    /// A language tag such as "ja" or "zh-TW": it chooses glyph shapes and line-breaking rules.
    std::string language = "en";

    /// This frame's drawing, back to front.
    void Record(PaintList& list) const;

private:
    friend class Canvas;

    /// Back to front.
    std::vector<Canvas*> SortedCanvases() const;

    std::vector<Ref<Canvas>> canvases;
    Ref<Entity> selected;
};

} // namespace engine
