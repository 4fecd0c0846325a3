#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "game/foundation/assets/growth/Curve.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

/// What a plant is grown from; docs/content/plants.md explains each number. Every organ grows along its own z axis
/// with its upper face toward y. Angles are in degrees.
namespace game {

enum class Pattern { Edge, Midrib, Veins, Bands, Patches, Dots, Marks, Centre, Base, Tip, Marble };

struct Paint {
    Pattern pattern = Pattern::Edge;
    engine::Color color;
    float amount = 0; ///< A count for veins, bands, dots and marks; otherwise the share that is covered.
};

/// Half a leaf as its side veins: each leaves the midrib at x and meets the edge at (y across, z along).
using LeafOutline = Curve<engine::Vec3>;

/// A leaf, a leaflet or a petal.
struct Blade {
    LeafOutline outline;
    float width = 0.5F;
    int rows = 6;
    int columns = 1; ///< On each side of the midrib, besides those that the paint needs.
    float curl = 25;
    float twist = 0;
    float fold = 0.2F;
    float cup = 0;
    float wave = 0;
    float teeth = 0;
    float thickness = 0;
    int splits = 0;
    float splitDepth = 0.55F;
    bool holes = false;
    std::vector<Paint> paints;
};

/// A stem, a trunk, the body of a cactus or a fruit.
struct Shoot {
    Curve<float> radius{{0.02F}};
    int segments = 4;
    int sides = 4;
    float bend = 0;
    float droop = 0;
    float wander = 0;
    float rim = 0; ///< It droops only once it is this far from the middle of the pot.
    float flatten = 1;
    engine::Vec3 coil{0}; ///< Radius, turns, and the share of the length at which it begins.
    int ribs = 0;
    int nodes = 0;
    int spines = 0;
    float spineLength = 0.07F;
    std::optional<engine::Color> tipColor;
    engine::Color accent; ///< Of nodes and spines.
};

/// The thin stalk by which an organ is borne.
struct Stalk {
    float length = 0;
    float radius = 0.015F;
    float bend = 0;
    engine::Color color;
};

struct Organ;

/// Copies of one organ, set along another. The curves run from the first node to the last.
struct Bearing {
    std::shared_ptr<const Organ> organ;
    int count = 1; ///< Of nodes.
    int whorl = 1; ///< Copies at each node.
    float turn = 137.5F;
    float phase = 0;
    float jitter = 1;
    bool flat = false; ///< In two ranks, facing the way the bearer faces.
    Curve<float> along{{1}};
    Curve<float> angle{{0}};
    Curve<float> scale{{1}};
    Curve<float> spread{{0}};
};

struct Organ {
    std::variant<Shoot, Blade> body;
    float length = 0;
    engine::Color color;
    std::optional<engine::Color> young; ///< The colour of the last copies that a bearer carries.
    Stalk stalk;
    std::optional<Curve<float>> hang; ///< Its pitch below the horizon, whatever way its stalk points.
    std::vector<Bearing> bearings;
};

} // namespace game
