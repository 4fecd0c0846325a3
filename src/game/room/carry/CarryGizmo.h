#pragma once

#include "engine/core/Color.h"
#include "engine/render/Silhouette.h"
#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"
#include "game/room/carry/MoveState.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace game {

/// The handles around a carried thing. They are interface elements, so they keep their size on the screen, but they do
/// not block the pointer: the MovementSystem asks which one a press is on. They lie beside what the thing covers on the
/// screen, never on it, so that a press on the thing is always a press on the thing, and round it, never off to one
/// side: one to each side of it, below it or above it, on an arc that hugs it facing any way, each in a spot of its own
/// close round it, or beside it, whichever covers least of what shows of the other things round it, each handle's
/// distance from the thing counting too, and never under the interface. They keep their place while it stays about as
/// good as the best, so that they do not jump about as the thing is carried.
class CarryGizmo final : public engine::Component {
public:
    /// Something on the screen that the handles keep off where they can: a box, such as a badge, or a thing, of which
    /// only what its meshes cover counts.
    struct Neighbour {
        engine::Area box; ///< Round all of it.
        const engine::Silhouette* shape = nullptr;
        /// How much covering it counts: a plant and its badge, which the player reads as the room's score, count more
        /// than the furniture, which is only in the way.
        float weight = 1;

        /// In pixels, times the weight.
        float Covered(const engine::Area& area) const;
    };

    struct Offer {
        bool handles = true; ///< None are shown while one is in use.
        bool rotate = true;
        bool remove = false;
        /// Remove sends the thing back to the panel rather than away for good.
        bool sendsBack = false;
        bool toggleOn = false;
        bool toggleOff = false;
        /// A lamp that is lit can go over to its other light.
        bool toggleNext = false;
        /// The lamp has two lights: the way from one to the other keeps its place while the lamp is off.
        bool nextLight = false;
        MoveState dragged = MoveState::None;
        /// The thing stands where it stood in the last frame, however the view has moved: the handles keep their way
        /// round it while that stays open.
        bool stays = false;
        /// The thing may not be set down where it stands: Set down shows that it cannot now, and a press on it is
        /// refused as a press anywhere else would be.
        bool refused = false;
    };

    /// How Set down is drawn: its disc, its tick, and how much of it shows.
    struct Look {
        engine::Color fill, ink;
        float alpha = 1;
    };

    /// The carried plant's own badge, in pixels.
    struct OwnBadge {
        engine::Area drawn;
        /// What it may cover while the plant is in the hand, which offers the ways round the thing that keep off it, so
        /// that none goes as the player reaches for it. A badge stands at one place above its plant: that is where it
        /// is drawn, unless a caller has it reach further.
        engine::Area reach;
    };

    /// Interface units: a handle's width, and the drop of its name below it.
    static constexpr float kDisc = 60;
    static constexpr float kNameGap = 2;

    Ref<Entity> move, rotate, remove, sendBack, toggleOn, toggleOff, toggleNext;
    /// Stands for a press anywhere else, which sets the thing down.
    Ref<Entity> place;
    /// Set down where the thing may stand, and where it is refused.
    Look placeFree, placeRefused;
    /// Hints during a drag.
    Ref<Entity> moveArrows, rotateArrows;

    /// Lays the handles out round what the thing covers on the screen, clear of the others where there is room, and
    /// above all of the carried plant's own badge, which tells what it would get where it is; in pixels.
    /// What lies round the thing; asked for only when the handles are to find a new way round it.
    using Around = std::function<std::vector<Neighbour>()>;

    void Show(const engine::Area& thing, const Offer& offer, const Around& around = {},
              const std::optional<OwnBadge>& ownBadge = std::nullopt);
    /// The same, round neighbours that are boxes.
    void Show(const engine::Area& thing, const Offer& offer, std::span<const engine::Area> boxes);
    void Hide()
    {
        entity().SetActive(false);
        chosen = -1;
        hugged.clear();
        kept = {};
        emptyPlaces.clear();
        lastSeen.reset();
        lookedRoundAtRest = false;
    }
    /// Answers a press that the full hand cannot follow, as on the plant panel: the handles that free the hand, Set
    /// down and Send back or Put away, swell twice to draw the eye to them.
    void Beckon();
    /// The thing has moved on its own, as a new one does to where it waits: the handles find their way round it again.
    void Rethink()
    {
        chosen = -1;
        hugged.clear();
    }
    /// Out of sight and out of reach while something lies over the room. Shown again, they keep their way round the
    /// thing.
    void Cover() { entity().SetActive(false); }
    MoveState HandleAt(Vec2 screenPoint) const;
    bool IsPlaceHandleAt(Vec2 screenPoint) const;
    /// Of the switches, the one to a lamp's other light.
    bool IsNextLightHandleAt(Vec2 screenPoint) const;
    /// On the place of a handle that went while the thing was held, such as the way to a lamp's other light once it
    /// is switched off.
    bool IsEmptyPlaceAt(Vec2 screenPoint) const;

private:
    void ShowPlace(const Look& look);
    /// That of the canvas the handles are drawn on: what has a higher one is drawn over them.
    int CanvasOrder() const;

    /// Which of the ways round the thing the handles took last; none while they are hidden.
    int chosen = -1;
    /// Where each handle stood, in units from the thing's middle, while they hugged it each in a spot of its own.
    std::vector<Vec2> hugged;
    static constexpr int kHug = 1;
    static constexpr int kKeptHug = 2;
    /// The places left empty, in pixels.
    struct EmptyPlace {
        Vec2 centre;
        float reach = 0;
    };
    std::vector<EmptyPlace> emptyPlaces;
    /// What the thing covered on the screen in the last frame.
    std::optional<engine::Area> lastSeen;
    /// Whether they have looked round the thing since the view came to rest.
    bool lookedRoundAtRest = false;
    /// When they were last asked to draw the eye.
    std::optional<float> beckoned;

    /// Move, Turn, the switch or Put away, the way to a lamp's other light, and Set down.
    static constexpr std::size_t kPlaces = 5;
    /// What a place takes up round its middle, in units.
    struct Extent {
        engine::Area disc, name;
    };
    /// The places that handles have taken since the thing was picked up, each as large as the largest that took it.
    std::array<std::optional<Extent>, kPlaces> kept{};
};

} // namespace game
