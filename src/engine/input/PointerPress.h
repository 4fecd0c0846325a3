#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class Entity;

/// Turns one key's presses into downs, drags, ups and clicks.
class PointerPress {
public:
    PointerPress(Key key, PointerButton button) : key(key), button(button) {}

    /// `hit` is what lies under the pointer now, if anything.
    void Update(Entity* hit, PointerEvent event);

private:
    void Press(Entity* hit, const PointerEvent& event);
    void Drag(PointerEvent event);
    void Release(Entity* hit, const PointerEvent& event);
    /// Sends the up, after which nothing more comes of this press but the drag.
    void LetGo(const PointerEvent& event);

    Key key;
    PointerButton button;
    Ref<Entity> pressed;  ///< What was hit.
    Ref<Entity> receiver; ///< What took the down.
    Ref<Entity> dragged;  ///< What took the drag.
    Vec2 pressPosition{0};
    bool dragOffered = false;
};

} // namespace engine
