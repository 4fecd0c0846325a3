#pragma once

#include "engine/tween/Ease.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class PlacementGhost;

/// The score over the placement ghost. When the placement ends it rises and fades.
class SingleScoreUI final : public engine::Component {
public:
    Ref<engine::Label> scoreText;
    Ref<PlacementGhost> placementGhost;
    float scoreMoveOffsetY = 1.5F;
    float scoreMoveDuration = 1;
    engine::Ease easing = engine::Ease::OutSine;

    static SingleScoreUI& Create(const Entity& scoreTemplate) { return scoreTemplate.Spawn().Get<SingleScoreUI>(); }

    void UpdateText(int plantScore) const;

private:
    void OnCreate() override;
    void Fade();
};

} // namespace game
