/*
 * Builds a cat or dog under a parent: an entity with the turned model and its colliders, walking
 * limits that depend on the kind, a hidden heart, and the behaviour components. AddPet then links
 * them through events, so that the modes of Animal reach AnimalAIClick. The body must come before
 * the heart, which takes its place from a part of the model.
 */
#include "game/scenes/things/Pets.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurvey.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpawnModel.h"
#include "engine/ui/Widget.h"
#include "game/foundation/Layers.h"
#include "game/room/pets/Animal.h"
#include "game/room/pets/AnimalAIClick.h"
#include "game/room/pets/AnimalAIControl.h"
#include "game/room/pets/AnimalBrain.h"

namespace game {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kHeartSize = 64;

/// Models face -z, and walkers +z.
void AddBody(Entity& pet, const engine::Model& model)
{
    const Quat aboutTurn = engine::AngleAxis(kHalfTurn, engine::kUp);
    engine::SpawnModel(pet, model).SetLocalRotation(aboutTurn);
    pet.layer = Layers::kPet;
    // The colliders sit on the pet itself, not on the turned model, so their centres need the same
    // turn: (0.2, 0.3, -0.5) becomes (-0.2, 0.3, 0.5). A half turn leaves the extents as they are.
    for (const engine::ModelVolume& volume : model.volumes)
        pet.Add<engine::Collider>(engine::Solid::Box(aboutTurn * volume.center, volume.size / 2.0F));
    pet.Add<engine::Animator>("pet");
}

void AddLegs(Entity& pet, bool isDog)
{
    auto& survey = pet.Add<engine::NavSurvey>();
    survey.ground = Layers::kSurface;
    survey.obstacles = Layers::kObstacles | Layers::kPet;
    survey.radius = isDog ? 0.95F : 0.75F;
    pet.Add<engine::NavAgent>().speed = isDog ? 2.7F : 2.2F;
}

Entity& AddHeart(Entity& pet)
{
    const auto heart = engine::Widget::WorldCanvas(pet, "Heart").Alpha(1).Hidden();
    heart.AddIcon("heart", kHeartSize);
    heart.entity().SetPosition(pet.FindDescendant("heartPlace")->Position());
    return heart.entity();
}

} // namespace

AnimalAIClick& AddPet(Entity& parent, const Thing& thing, float roamRadius)
{
    const bool isDog = thing.model.name.starts_with("dog");
    Entity& pet = parent.AddChild(thing.name);
    pet.SetLocalPosition(thing.position);
    // This half turn and the model's cancel out: at yaw 0 the model looks along -z, as built, and
    // the pet's own +z points that way too.
    pet.SetLocalEuler({0, thing.yaw + kHalfTurn, 0});
    AddBody(pet, thing.model);
    AddLegs(pet, isDog);

    Animal& animal = pet.Add<Animal>();
    pet.Add<AnimalAIControl>();
    AnimalBrain& brain = pet.Add<AnimalBrain>();
    brain.roamRadius = roamRadius;
    brain.belongings = {"Bed", "CatBowl"};
    if (!isDog)
        brain.belongings.emplace_back("ScratchPost");

    AnimalAIClick& click = pet.Add<AnimalAIClick>();
    click.isDog = isDog;
    click.heartTemplate = AddHeart(pet);
    animal.OnModeStarted.Subscribe(&click, [&click](int mode) {
        click.CurrentModeID(mode);
        if (Animal::IsSleepMode(mode))
            click.SetExitBool(false);
    });
    animal.OnWaking.Subscribe(&click, [&click] { click.SetExitBool(true); });
    return click;
}

} // namespace game
