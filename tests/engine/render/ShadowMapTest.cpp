/*
 * Checks that a draft picture kept from frame to frame shows the same image as one built from
 * nothing. One draw list is altered step by step and the view turns after each change; the
 * long-lived ScenePicture and a fresh one then draw that same list and view, and the results are
 * compared byte for byte. The steps build on each other, so their order matters: later ones start
 * from where earlier ones left the blocks.
 */
#include "engine/render/pipeline/ScenePicture.h"

#include "engine/model/Shapes.h"
#include "engine/render/gl/OffscreenContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace engine {
namespace {

const Int2 kSize{320, 200};

// Reads b through at(), so a b shorter than a throws instead of being read past its end; surplus
// pixels in a longer b are not counted.
int BytesThatDiffer(const Image& a, const Image& b)
{
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        count += a.pixels[i] != b.pixels.at(i);
    return count;
}

/// A floor and a wall under a low sun, and blocks on the floor, numbered from 1 as they are added.
class DraftShadows : public testing::Test {
protected:
    DraftShadows()
    {
        list.lighting.sunDirection = {1, -0.6F, 0.3F};
        Add({0, -0.5F, 0}, {24, 1, 24});
        Add({0, 4, 11}, {24, 8, 1});
        Add({3, 3, 2}, Vec3(1));
        Add({-4, 1.5F, 0}, Vec3(3));
        Add({1, 1, -3}, {1, 2, 1});
    }

    static std::shared_ptr<const Mesh> Block(Vec3 size)
    {
        return std::make_shared<const Mesh>(Shapes::RoundedBox(size, 0.1F));
    }
    void Add(Vec3 at, Vec3 size)
    {
        // Each item gets a unit mesh of its own, sized by its matrix, so a step can change one
        // block's mesh or matrix without touching the others. Numbers are not reused: once block 6
        // is removed, the next one added is 7.
        list.items.push_back({.id = {++added, 1},
                              .mesh = Block(Vec3(1)),
                              .matrix = Compose(at, Quat(1, 0, 0, 0), size),
                              .material = {.tint = Color().Shaded(0.8F)}});
    }
    DrawList::Item& Item(std::uint32_t number)
    {
        return *std::ranges::find(list.items, ObjectId{number, 1}, &DrawList::Item::id);
    }
    void Place(std::uint32_t number, Vec3 at, Vec3 size = Vec3(1))
    {
        Item(number).matrix = Compose(at, Quat(1, 0, 0, 0), size);
    }
    void Remove(std::uint32_t number)
    {
        std::erase_if(list.items, [&](const auto& item) { return &item == &Item(number); });
    }

    Image Shown(ScenePicture& picture)
    {
        const Quat rotation = FromEuler({40, turned, 0});
        picture.Update(list, {.position = rotation * Vec3(0, 0, -60), .rotation = rotation});
        picture.Show(target.framebuffer);
        return target.framebuffer.Read();
    }

    // Declared first so that the context exists before the kit and the surface are built, and
    // outlives them.
    const gl::OffscreenContext context;
    DrawKit kit;
    gl::Surface target{kSize};
    DrawList list;
    std::uint32_t added = 0;
    float turned = 0;
};

TEST_F(DraftShadows, WhatMovesByItselfWhileTheViewTurnsCastsTheShadowOfAFreshDraft)
{
    // Each step turns the view a little more, as every frame of a draft does.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"nothing moves", [] {}},
        {"one drifts",
         [&] {
             Place(3, {2, 3, 1});
         }},
        {"it drifts on",
         [&] {
             Place(3, {1, 3.5F, 0});
         }},
        {"it drifts between the sun and a block",
         [&] {
             // Three times the sun direction {1, -0.6, 0.3} is {3, -1.8, 0.9}, which leads from
             // here to {-4, 1.7, -0.1}, almost the middle of block 4.
             Place(3, {-7, 3.5F, -1});
         }},
        {"it rests", [] {}},
        {"one that stood still moves",
         [&] {
             Place(4, {-4, 1.5F, 2}, Vec3(3));
         }},
        {"something new stands",
         [&] {
             Add({-2, 1, -5}, Vec3(1.5F));
         }},
        {"it is put away again", [&] { Remove(6); }},
        {"a still one takes another shape",
         [&] {
             // The matrix keeps its scale of {1, 2, 1}, so the block becomes 1 by 2 by 2.
             Item(5).mesh = Block({1, 1, 2});
         }},
        {"both movers move",
         [&] {
             Place(3, {0, 3, -1}), Place(4, {-3, 1.5F, 1}, Vec3(3));
         }},
        {"one stops casting", [&] { Item(4).material.castsShadow = false; }},
        {"the movers go", [&] { Remove(3), Remove(4); }},
        {"with nothing moving, a still one grows",
         [&] {
             Item(5).mesh = Block({3, 1, 3});
         }},
        {"a new one over it",
         [&] {
             Add({1, 2.5F, -3}, Vec3(1));
         }},
        {"begins to move",
         [&] {
             Place(7, {1.5F, 2.5F, -3});
         }},
        {"and on",
         [&] {
             Place(7, {2.5F, 2.5F, -1.5F});
         }},
    };
    ScenePicture kept(kit, kSize, ScenePicture::Finish::Draft);
    for (const auto& [name, step] : steps) {
        step();
        turned += 2;
        const Image drawn = Shown(kept);
        ScenePicture fresh(kit, kSize, ScenePicture::Finish::Draft);
        EXPECT_EQ(BytesThatDiffer(drawn, Shown(fresh)), 0) << name;
    }
}

} // namespace
} // namespace engine
