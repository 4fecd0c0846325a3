/*
 * Photographs one sample room, first plain and then with effects laid over it. The page saves the
 * plain room at the screen's size and again at a finer one; AddEffects then adds plants, outlines,
 * decals and particles to that same room, and a new light replaces the old. Nothing is undone, so
 * the plain pictures have to come first.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Pictures.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screen.h"
#include "engine/scene/Entity.h"
#include "gallery/Gallery.h"
#include "support/SampleRoom.h"
#include "support/TestHost.h"

namespace {

using namespace engine;
using game::PlantName;

const Int2 kSize{1366, 768};

void AddEffects(support::TestHost& host, Entity& room)
{
    Entity& held = support::AddSamplePlant(room, PlantName::Fern, {-1, 0, -6.5F});
    held.Add<Outline>().SetEnabled(true);
    held.Add<Decal>().size = {7, 1, 7};

    Entity& refused = support::AddSamplePlant(room, PlantName::Ficus, {3.5F, 0, 4.5F});
    // A model can be spread over several renderers, so each one under the plant gets the
    // half-transparent red.
    for (MeshRenderer* renderer : refused.FindAllInChildren<MeshRenderer>())
        renderer->overrideMaterial = Material{.tint = Color::Hex(0xf2564b, 0.5F)};
    auto& warning = refused.Add<Outline>();
    warning.isGreen = false;
    warning.SetEnabled(true);

    // The sample room must contain an entity named "mist", as the pointer is dereferenced at once.
    Entity& mist = *room.FindDescendant("mist");
    auto& damp = mist.Add<Decal>();
    damp.shape = Decal::Shape::Box;
    damp.size = {8, 9, 7};
    damp.color = Color::Hex(0x8fd0f0, 0.45F);
    mist.Add<ParticleSystem>(ParticleStyle::Mist()).Play();
    host.Wait(2);

    // Added after the mist has had its two seconds, so the picture catches dust and sparkle 0.3
    // seconds old and the mist 2.3.
    Entity& dropped = support::AddSamplePlant(room, PlantName::Succulent, {9.3F, 0, -6});
    dropped.Add<ParticleSystem>(ParticleStyle::Dust()).Play();
    dropped.Add<ParticleSystem>(ParticleStyle::Sparkle()).Play();
    host.Wait(0.3F);
}

const gallery::Page kRendering("rendering", [](const gallery::Album& album) {
    support::TestHost host(support::Drawing::On);
    Screen::Get().Resize(kSize);
    Entity& room = support::AddSampleRoom(host.Root());
    album.Save("rendering-room", host.Screenshot());
    album.Save("rendering-room-fine", RenderView(*Camera::Main, {1920, 1080}));

    AddEffects(host, room);
    // Replaces the whole lighting: fields not named here take their defaults, not the room's
    // earlier values.
    room.Get<SceneLighting>().lighting = {.sunDirection = {0.8F, -0.5F, 0.25F},
                                          .sunColor = Color::Hex(0xffc890),
                                          .skyColor = Color::Hex(0xdcd4f4),
                                          .ambientIntensity = 0.55F,
                                          .background = Color::Hex(0xc9a5a8),
                                          .groundHeight = -1};
    album.Save("rendering-effects", host.Screenshot());
});

} // namespace
