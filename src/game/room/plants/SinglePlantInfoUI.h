#pragma once

#include <array>

#include "engine/ui/Layout.h"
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

/// Floats over a plant while a plant or a device is carried: its score, its two needs and its star. It stands at one
/// place above its own pot, and where two badges meet the nearer covers the farther. The carried plant's own folds to
/// its score alone where it would cover other plants or their badges. When it hides, the change in the score flies to
/// the score bar. Never shown in creative mode.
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
    /// Points from under the tag down to the plant, so that a tag reaching left or right of it is still read as its.
    Ref<engine::Picture> notch;
    /// A soft shade round the foot of the pot, on whatever it stands on, shown with the badge: it tells a plant on a
    /// sill from one on the floor in front of it.
    Ref<engine::Decal> foot;

    /// How a badge shows: whole; whole with its wishes to the left of its score, which stays where it was, clear of a
    /// badge that would cover them on the right; whole where it stands, with the wishes first and the score at its
    /// right end, so that in a crowd the score is read beside a nearer badge rather than under it; folded to its score
    /// alone, in a gold ring for the carried plant, whose wishes the needs card shows; or that ring beside the top of
    /// its plant, to the left or the right, below where badges float. A badge shows all three of its wishes or none:
    /// a few of them would read as the ones met.
    enum class Form { Whole, WishesLeft, Ring, Left, Right, ScoreLast };
    /// The forms a still plant's badge takes (see BadgeCrowd).
    static constexpr std::array kStillForms{Form::Whole, Form::WishesLeft, Form::Ring, Form::ScoreLast};

    /// Whether a form shows the wishes.
    static bool ShowsWishes(Form as) { return as == Form::Whole || as == Form::WishesLeft || as == Form::ScoreLast; }
    /// Whether its wishes go before its score.
    static bool Leftwards(Form as) { return as == Form::WishesLeft || as == Form::ScoreLast; }

    bool IsShowing() const { return showing; }
    /// Whether it shows a score other than the plant had when the badges last hid: what is carried changes it.
    bool ShowsAChange() const { return showing && shownScore != previousScore; }
    /// How strongly it is drawn: 1, or paler where it must let what is behind it show through.
    float Alpha() const { return alpha; }
    Form GetForm() const { return form; }
    /// The point in the scene above the plant's top where the badge floats.
    Vec3 Anchor() const;
    /// What it covers on the screen, in pixels, in a form.
    engine::Area OnScreen(const engine::View& view, Form as) const;
    /// As it is drawn.
    engine::Area OnScreen(const engine::View& view) const { return OnScreen(view, form); }
    /// What its score covers on the screen, as drawn, or in a form.
    engine::Area ScoreOnScreen() const;
    engine::Area ScoreOnScreen(const engine::View& view, Form as) const;
    /// What its wishes cover on the screen in a form: nothing where it is folded.
    engine::Area WishesOnScreen(const engine::View& view, Form as) const;
    /// What the tag, its score, its wishes and the tail under it cover on the screen in each of the forms a still
    /// plant's badge takes, worked out at once. The tail, which may lean, goes in slices from its root to its tip.
    static constexpr std::size_t kTailSlices = 3;
    struct Covers {
        engine::Area tag, score, wishes;
        std::array<engine::Area, kTailSlices> tail;
    };
    std::array<Covers, kStillForms.size()> StillForms(const engine::View& view) const;
    /// A still plant's, in a form that leaves what is behind it in view, and paler `behind` what must show through it;
    /// where it would lie over the plant in the hand, it `givesWay`, all but gone, its score too (see BadgeCrowd).
    void ShowStill(Form as, bool behind, bool givesWay);
    /// A still plant's that the player points at: whole, in full, over the other still plants' badges.
    void ShowPointedAt();
    /// Whether it is fading, or has faded, out of the way of the plant in the hand.
    bool GivesWay() const { return givingWay; }
    /// The carried plant's, in full colour, drawn over the other badges or `under` them.
    void ShowCarried(Form as, bool under);

private:
    /// What a form lays out: the wishes, or none.
    enum class Shape { AllWishes, Bare };
    static Shape ShapeOf(Form as);

    void OnCreate() override;
    void OnLateUpdate() override;

    void ShowPlantInfo();
    void HidePlantInfo();
    void Light(const Slot& slot, bool lit);

    void Take(Form as);
    /// All but the score, which stays in full colour to be read over what shows through the rest.
    void Fade(float to);
    /// Where the badge stands in a form, and which way it reaches from there: above its plant, or beside it, and
    /// moved in from the window's edge where it would reach past it.
    Vec3 Foot(Form as) const;
    /// What the tag covers on the screen in a form, standing at a point.
    engine::Area Standing(Vec2 at, Form as) const;
    /// The rounded tag that holds it all.
    Entity& Tag() const;

    /// Pixels from where the badge stands to where its tail meets the tag's foot in a form, of a size and pivot: under
    /// where it stands, or as near to that as the straight of the foot reaches, clear of the tag's round ends.
    float TailRoot(Form as, Vec2 size, float pivot, float scale) const;
    /// Hangs the tail from the tag's foot as the form has it, its tip under where the badge stands.
    void HangTail();
    /// How far the tag reaches to the right of where it stands, as a share of its width, in a form.
    float Pivot(Form as) const;
    float Pivot(Form as, float width, float score, float scale) const;
    /// Its size on the screen in a form.
    Vec2 SizeOf(Form as) const;
    /// How many pixels on the screen to a unit of its layout.
    float Scale() const;

    /// The look of the badge whole, its wishes on the right.
    engine::Insets padding, wishesPadding;
    engine::PanelStyle style;
    engine::Color fill;
    /// Its sizes on the screen in each shape, as they were last laid out; a badge keeps one size on the screen
    /// wherever it stands.
    std::array<Vec2, 2> sizes{};
    Form form = Form::Whole;
    float alpha = 1;
    bool golden = false;
    bool givingWay = false;
    int previousScore = 0;
    int shownScore = 0;
    bool showing = false;
    /// Reference units that the tail's root stands above where the badge stands, over the tag's edge.
    float tailTop = 0;
};

} // namespace game
