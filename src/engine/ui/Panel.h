#pragma once

#include "engine/ui/PanelStyle.h"
#include "engine/ui/Visual.h"

namespace engine {

/// A rounded rectangle in the Visual's colour.
class Panel final : public Visual {
public:
    PanelStyle style;
    /// The share of the width that shows, from the left: a bar, which is the whole shape cut off on the right.
    float fill = 1;

    void Paint(PaintList& list, Vec2 size) override;
};

} // namespace engine
