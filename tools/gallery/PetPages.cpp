/*
 * Poses pets for contact sheets, then pictures some of them in a furnished room. Portrait sets up
 * a stage for a single picture; the page calls it for the timed states of two pets and then for
 * each pet model, sitting. AtHome furnishes the host's root itself, lets time run and takes a
 * screenshot. They share one host.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Json.h"
#include "engine/model/Models.h"
#include "engine/render/Camera.h"
#include "engine/render/SpawnModel.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Scene.h"
#include "gallery/ContactSheet.h"
#include "gallery/Gallery.h"
#include "game/room/pets/AnimalAIClick.h"
#include "game/room/pets/AnimalBrain.h"
#include "game/scenes/things/Fixtures.h"
#include "game/scenes/things/Items.h"
#include "game/scenes/things/Pets.h"
#include "support/TestHost.h"

namespace {

using namespace engine;

const Framing kFraming{.size = Int2(300), .yaw = 32, .pitch = 24, .margin = 0.02F};

/// On a mat, which shows whether the paws meet the floor.
Image Portrait(support::TestHost& host, const std::string& model, const std::string& state)
{
    Entity& stage = host.Root().AddChild("stage");
    SpawnModel(stage, Models::Build(Json::Parse(R"(["cyl 1.9,.1 sage at 0,-.1,0"])", "mat")));
    SpawnModel(stage, Models::Get(model)).Add<Animator>("pet").Play(state);
    // The mat was spawned first, so the pet is child 1. Walk is the one state that also sets the
    // flag.
    stage.Child(1).Get<Animator>().SetBool("move", state == "Walk");
    host.Step();
    stage.Destroy();
    return RenderEntity(stage, kFraming);
}

/// Three pets that have walked to their things, and one that is being stroked.
Image AtHome(support::TestHost& host)
{
    using game::MovingItemType;
    Entity& room = host.Root();
    {
        // Lives for this block alone, so it is released once the whole room stands and before time
        // runs.
        const Scene::Wiring wiring;
        SpawnModel(room, Models::Build(Json::Parse(R"(["slab 18,.4,12 pine at 0,-.4,0"])", "floor")));
        game::AddSurface(room, {{-9, -1, -6}, {9, 0, 6}});
        // The pet starts 2.5 to the side of its thing and 2 away in z: for the grey cat x is -4.5,
        // so the bed is at (-4.5, 0, 2) and the cat at (-7, 0, 4).
        const auto addVisit = [&](const char* pet, const char* item, MovingItemType type, float x) {
            game::AddItem(room, {item, Models::Get(item), {x, 0, 2}}, game::ItemKind::Plain, type);
            game::AddPet(room, {pet, Models::Get(pet), {x - 2.5F, 0, 4}});
        };
        addVisit("cat_grey", "pet_bed", MovingItemType::Bed, -4.5F);
        addVisit("dog", "pet_bowl", MovingItemType::CatBowl, 1);
        addVisit("cat_calico", "scratching_post", MovingItemType::ScratchPost, 6);
        game::AddPet(room, {"cat", Models::Get("cat"), {-1.8F, 0, -3}}, 0);
        Entity& eye = room.AddChild("camera");
        eye.SetEuler({30, 10, 0});
        // The rotation must be set first, since Forward follows from it. Backing off along it
        // keeps the origin in the middle of the view.
        eye.SetPosition(-eye.Forward() * 38.0F);
        eye.Add<Camera>();
    }
    host.Wait(1);
    for (const auto& [pet, state] : {std::pair{"cat_grey", 41}, {"dog", 46}, {"cat_calico", 49}})
        room.FindDescendant(pet)->Get<game::AnimalBrain>().Enter(state);
    host.Wait(5);
    // Comes after the long wait, so at the picture the stroke is 0.4 seconds old, while the others
    // have had 5.4 seconds.
    room.FindDescendant("cat")->Get<game::AnimalAIClick>().OnPointerClick({});
    host.Wait(0.4F);
    return host.Screenshot();
}

const gallery::Page kPets("pets", [](const gallery::Album& album) {
    support::TestHost host(support::Drawing::On);
    for (const std::string pet : {"cat", "dog"}) {
        gallery::ContactSheet poses(6, kFraming);
        for (const auto& state : AnimatorGraph::Load("pet")->states)
            if (state.seconds > 0)
                poses.Add(state.name, Portrait(host, pet, state.name));
        album.Save("pets-" + pet, poses.Compose());
    }
    gallery::ContactSheet coats(5, kFraming);
    for (const std::string& name : Models::Names())
        if (Models::FamilyOf(name) == "pets")
            coats.Add(name, Portrait(host, name, "Sit"));
    album.Save("pets-coats", coats.Compose());
    // AtHome clears nothing away, so anything drawn after it on this host would share the scene
    // with its room.
    album.Save("pets-home", AtHome(host));
});

} // namespace
