#pragma once

#include "engine/core/Object.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <array>
#include <memory>

namespace engine {

/// Everything that one picture shows, as plain values in world space. Two lists can be compared to find what changed.
struct DrawList {
    struct Item {
        ObjectId id; ///< The same from frame to frame, and no other item's.
        std::shared_ptr<const Mesh> mesh;
        Mat4 matrix{1};
        Material material;
        bool plain = false; ///< The tint replaces the mesh's colours.
        bool overScene = false;
        std::shared_ptr<const Mesh> coarseMesh; ///< Drawn instead in drafts, if there is one.
        /// Drawn instead where the item is small in a finished picture, if there is one.
        std::shared_ptr<const Mesh> farMesh;
        /// Of an outlined item, the outline that goes round it with others.
        ObjectId group{};

        bool IsSeeThrough() const { return material.tint.a < 1; }
        bool CastsShadow() const { return material.castsShadow && !overScene && !IsSeeThrough(); }
        friend bool operator==(const Item&, const Item&) = default;
    };

    struct Lamp {
        Vec3 position;
        float range = 0;
        Vec3 direction;
        float coneAngle = 360;
        Color color;
        float intensity = 1;

        friend bool operator==(const Lamp&, const Lamp&) = default;
    };

    struct Patch {
        static constexpr int kMostScreens = 4;

        Mat4 matrix{1}; ///< From the cube between -1 and 1 to the world.
        Color color;
        bool round = true;
        bool striped = false;
        /// Boxes that it does not reach past, seen from its centre: the first three rows of each one's matrix from the
        /// world to the cube between -1 and 1.
        std::array<Vec4, 3 * kMostScreens> screens{};
        int screenCount = 0;

        friend bool operator==(const Patch&, const Patch&) = default;
    };

    enum class SpriteShape { Puff, Dot, Star, Halo };

    /// A small shape that faces the camera.
    struct Sprite {
        Vec3 position;
        float radius = 0;
        Color color;
        SpriteShape shape = SpriteShape::Puff;

        friend bool operator==(const Sprite&, const Sprite&) = default;
    };

    Lighting lighting;
    std::vector<Item> items;
    std::vector<Item> outlined; ///< The tint is the colour of the line.
    std::vector<Lamp> lamps;
    std::vector<Patch> patches;
    std::vector<Sprite> sprites;
};

} // namespace engine
