#pragma once

#include "engine/input/IPointerListener.h"

namespace engine {

class Entity;

using PointerCall = void (IPointerListener::*)(const PointerEvent&);

/// Makes the call on the entity's enabled listeners. True when one of them did not pass the event on.
bool Deliver(Entity& entity, PointerCall call, const PointerEvent& event);
/// Delivers to `first` and on up its ancestors until one takes the event, and answers that one, or null.
Entity* Bubble(Entity* first, PointerCall call, const PointerEvent& event);

} // namespace engine
