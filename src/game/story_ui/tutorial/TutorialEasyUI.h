#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// A help text of several pages. The buttons stop at the first page and the last.
class TutorialEasyUI final : public engine::Component {
public:
    Ref<engine::Button> buttonNext;
    Ref<engine::Button> buttonPrevious;
    std::vector<Ref<Entity>> tutorialTextsList;

    void Show() const { entity().SetActive(true); }
    void Hide() const { entity().SetActive(false); }
    void NextTutorial() { ShowPage(currentIndex + 1); }
    void PreviousTutorial() { ShowPage(currentIndex - 1); }

private:
    void OnStart() override;
    void ShowPage(int index);

    int currentIndex = 0;
};

} // namespace game
