#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Rect;
} // namespace engine

namespace game {

/// Makes its element as high as its content, up to a limit.
class ResponsiveGrowing final : public engine::Component {
public:
    Ref<engine::Rect> content;
    float treshold = 0;

private:
    void OnUpdate() override;
};

} // namespace game
