#pragma once

#include "engine/ui/PanelStyle.h"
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

/// Floats over a plant while a plant or a device is carried: its score, its two needs and its star, always all of them.
/// It stands at one place above its own pot, and where two badges meet the nearer covers the farther; the carried
/// plant's own, which tells what the plant would get where it is, covers all the others. When it hides, the change in
/// the score flies to the score bar. Never shown in creative mode.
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
    /// The three wishes, beside the score.
    Ref<Entity> wishes;
    Slot sunlight, humidity, star;
    /// Points from under the tag down to its plant.
    Ref<engine::Picture> notch;
    /// A soft shade round the foot of the pot, on whatever it stands on, shown with the badge: it tells a plant on a
    /// sill from one on the floor in front of it.
    Ref<engine::Decal> foot;
    /// While its plant is carried, the floor round it within which a neighbour counts: one pot seen behind another
    /// may look as near as one beside it and stand much further off. Gold once a neighbour it loves is inside.
    Ref<engine::Decal> reach;

    bool IsShowing() const { return showing; }
    /// Whether it shows a score other than the plant had when the badges last hid: what is carried changes it.
    bool ShowsAChange() const { return showing && shownScore != previousScore; }
    /// How strongly it is drawn: 1, or paler where it must let what is behind it show through.
    float Alpha() const { return alpha; }
    /// The point in the scene above the plant's top where the badge floats.
    Vec3 Anchor() const;
    /// What the tag covers on the screen, in pixels, at its place.
    engine::Area OnScreen(const engine::View& view) const;
    /// What its score and the tail under the tag cover on the screen, as drawn; and its tail at its place.
    engine::Area ScoreOnScreen() const;
    engine::Area TailOnScreen() const;
    engine::Area TailOnScreen(const engine::View& view) const;
    /// A still plant's, paler `behind` what must show through it; where it would lie over the plant in the hand, it
    /// `givesWay`, all but gone, its score too (see BadgeCrowd).
    void ShowStill(bool behind, bool givesWay);
    /// A still plant's that the player points at: in full, over the other still plants' badges.
    void ShowPointedAt();
    /// Whether it is fading, or has faded, out of the way of the plant in the hand.
    bool GivesWay() const { return givingWay; }
    /// The carried plant's, in full colour over the other badges, under the carry handles.
    void ShowCarried();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void ShowPlantInfo();
    void HidePlantInfo();
    void Light(const Slot& slot, bool lit);

    /// All but the score, which stays in full colour to be read over what shows through the rest.
    void Fade(float to);
    /// Where the badge stands: above its plant, moved in from the window's edge where it would reach past it.
    Vec3 Foot() const;
    /// The rounded tag that holds it all.
    Entity& Tag() const;

    /// The look of the badge in full colour.
    engine::PanelStyle style;
    engine::Color fill;
    float alpha = 1;
    bool givingWay = false;
    int previousScore = 0;
    int shownScore = 0;
    bool showing = false;
};

} // namespace game
