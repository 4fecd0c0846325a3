#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Group alpha: it multiplies the alpha of every interface element on its entity and below.
class Opacity final : public Component {
public:
    explicit Opacity(float alpha = 1) : alpha(alpha) {}

    float alpha;
};

} // namespace engine
