#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Opens and closes the to-do list. A finished task opens it, so that the tick is seen.
class ToDoButtonUI final : public engine::Component {
public:
    Ref<Entity> toDOList;
    Ref<Entity> notifier;
    Ref<engine::Button> toDoButton;

    void SwitchList() const;
    void TunOnNotifier() const;

private:
    void OnStart() override;
};

} // namespace game
