#pragma once

#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

namespace engine {
struct View;
class Decal;
class Label;
class Picture;
} // namespace engine

namespace game {

class Plant;

/// Floats over a plant while a plant or a device is carried: its score, its two needs and its star. It stands at one
/// place above its own pot, and where two badges meet the nearer covers the farther. When it hides, the change in the
/// score flies to the score bar. Never shown in creative mode.
class SinglePlantInfoUI final : public engine::Component {
public:
    /// A pale picture, and over it, on a disc that is its parent, the same in full colour while the wish is met.
    struct Slot {
        Ref<engine::Picture> background, icon;
    };

    /// That of the world canvas it is drawn on.
    static constexpr int kCanvasOrder = -10;

    Ref<Plant> plant;
    /// All that is drawn, on a canvas of its own.
    Ref<Entity> icons;
    Ref<engine::Label> scoreText;
    Slot sunlight, humidity, star;
    /// A soft shade round the foot of the pot, on whatever it stands on, shown with the badge: it tells a plant on a
    /// sill from one on the floor in front of it.
    Ref<engine::Decal> foot;

    bool IsShowing() const { return showing; }
    /// The point in the scene above the plant's top where the badge floats.
    Vec3 Anchor() const;
    /// What it covers on the screen, in pixels, standing on that point.
    engine::Area OnScreen(const engine::View& view) const;
    /// Drawn over the others while its plant is carried; paler, `behind` a nearer badge or the carried plant's, which
    /// covers some of it (see BadgeCrowd).
    void StepBack(bool behind);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void ShowPlantInfo();
    void HidePlantInfo();
    void Light(const Slot& slot, bool lit);

    int previousScore = 0;
    bool showing = false;
};

} // namespace game
