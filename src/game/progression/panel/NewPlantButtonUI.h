#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
class InterfaceParticles;
class Label;
class Opacity;
} // namespace engine

namespace game {

class RisingNote;

/// Opens the plant choice. It shows while choices wait; pressed without one, it tells how far off the next is.
class NewPlantButtonUI final : public engine::Component, public engine::IPointerListener {
public:
    Ref<engine::Button> newPlantButton;
    /// The button's face. The button itself can be pressed while that is faded out.
    Ref<engine::Opacity> newPlantButtonCanvasGroup;
    Ref<RisingNote> info;
    Ref<engine::Label> infoCount;
    Ref<Entity> infoCountText;
    Ref<Entity> infoNoPlantsText;
    /// The badge with the number of waiting choices.
    Ref<Entity> notify;
    Ref<engine::Label> notifyText;
    Ref<Entity> scaleTransform;
    Ref<engine::InterfaceParticles> particles;

    /// The choice window is to open.
    Event<> OnSpawn;
    /// Just before the first OnSpawn in this scene.
    Event<> OnFirstClick;

    bool IsShown() const { return isActive; }
    /// What a press does.
    void SpawnNewPlant();
    /// Shows the button if a choice is waiting, with a ding unless `silently`, and hides it otherwise.
    void CheckVisibility(bool silently);

    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override;

private:
    void OnStart() override;

    void Show(bool silently);
    void Hide();
    void CountChanged(int newCount);
    void StartLoopingAnimation();
    /// Back to its own size, and from there to pulsing if it should.
    void Settle();
    void InfoAnimation();

    int notifiesCount = 1;
    bool isActive = true;
    bool IsFirstClick = true;
};

} // namespace game
