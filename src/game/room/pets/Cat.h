#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// A clickable cat that takes commands from the keys 1, 2 and 3.
class Cat final : public engine::Component, public engine::IPointerListener {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;

    Event<> OnCatInteracted;

    /// The last command, or 0; shared with whatever obeys it.
    std::shared_ptr<int> commandIntVar = std::make_shared<int>();
    Ref<Entity> heartTemplate;
    float heartMoveOffsetY = 1;
    float heartMoveDuration = 1.2F;

private:
    void OnCreate() override { heartTemplate->SetActive(false); }
    void OnStart() override { *commandIntVar = 0; }
    void OnUpdate() override;
};

} // namespace game
