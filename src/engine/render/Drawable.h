#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct DrawList;

/// A component that shows in the picture of the scene while it is active and enabled. Its fields may be changed at
/// any time: the renderer notices.
class Drawable : public Component {
public:
    virtual void AddTo(DrawList& list) const = 0;
};

} // namespace engine
