/*
 * Runs a cat and a dog on a bare floor with one sofa, without the game's rooms, and checks their
 * behaviour over simulated time. Tests put the cat into a numbered brain state, act on it by a
 * click, a passed item name or a moved ghost, let frames run, and then compare the animator's
 * state, modes, position, hearts and sounds. The last tests add simpler cat components to the same
 * entity, and two of those switch the brain off first so that it does not act as well.
 */
#include "game/scenes/things/Pets.h"

#include "engine/animation/Animator.h"
#include "engine/model/Models.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Opacity.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Layers.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/room/carry/IMovable.h"
#include "game/room/pets/AnimalAIClick.h"
#include "game/room/pets/AnimalAIControl.h"
#include "game/room/pets/AnimalBrain.h"
#include "game/room/pets/Cat.h"
#include "game/room/pets/CatControllerDemo.h"
#include "game/room/pets/CatNavigation.h"
#include "game/room/pets/InteractableCat.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using engine::Solid;

// A bed that agrees to any place and does nothing when carried. What counts is the name it passes
// through, the same "Bed" that the tests hand to the pets.
struct Bed : IMovable {
    void StartMoving() override {}
    void StopMoving() override {}
    bool CheckIfCanPlace(Vec3) override { return true; }
    bool CouldStandAt(Vec3) const override { return true; }
    bool IsRefused() const override { return false; }
    void ToggleOutline(bool) override {}
    void SwitchMovement(bool) override {}
    void RightClickAction() override {}
    std::string PassThroughItem() const override { return "Bed"; }
};

// The members are built in the order they are declared: the host before the entities it holds, the
// cat before the references into it. The constructor body then adds floor, sofa and sound, and
// waits a second so that the pets have run with all of them in place.
struct PetsTest : testing::Test {
    PetsTest()
    {
        // A box is given by its middle and half its size: this one reaches 12 to each side and has
        // its top at height 0. The sofa likewise fills x 3 to 5, z -3 to 3, up to height 2.
        AddSolid(Layers::kSurface, Solid::Box({0, -0.5F, 0}, {12, 0.5F, 12}));
        AddSolid(Layers::kBlock, sofa);
        host.Root().AddChild("sound").Add<SoundManager>();
        // The ghost stands for the carried item; moving it is how a test carries something about.
        cat.ItemGhostVar = ghost;
        host.Wait(1);
    }

    Entity& AddSolid(engine::Layer layer, const Solid& solid)
    {
        Entity& entity = host.Root().AddChild("solid");
        entity.layer = layer;
        entity.Add<engine::Collider>(solid);
        return entity;
    }
    // The wiring stays open until AddPet has returned. A roam radius of 0 keeps a pet where it was
    // put, as the dog is.
    AnimalAIClick& Adopt(const std::string& model, Vec3 position, float roamRadius = 7)
    {
        const engine::Scene::Wiring wiring;
        return AddPet(host.Root(), {model, engine::Models::Get(model), position}, roamRadius);
    }
    // The three frames let the brain and the animator take up the state before the test acts on
    // it.
    void PutIn(int state)
    {
        brain.Enter(state);
        host.Step(3);
    }
    // Counts hearts by their opacity component, so nothing else found under the pet may carry one.
    int Hearts() const { return static_cast<int>(pet.FindAllInChildren<engine::Opacity>().size()); }

    const Solid sofa = Solid::Box({4, 1, 0}, {1, 1, 3});
    support::TestHost host;
    Entity& ghost = host.Root().AddChild("ghost");
    AnimalAIClick& cat = Adopt("cat", Vec3(0));
    AnimalAIClick& dog = Adopt("dog", {-9, 0, -9}, 0);
    Entity& pet = cat.entity();
    AnimalBrain& brain = pet.Get<AnimalBrain>();
    Animal& animal = pet.Get<Animal>();
    engine::Animator& animator = pet.Get<engine::Animator>();
};

TEST_F(PetsTest, LeftAloneACatWalksSitsLiesAndSleepsClearOfTheFurniture)
{
    std::set<std::string> seen;
    for (int frame = 0; frame < 30 * 900; ++frame) {
        const Vec3 before = pet.Position();
        // Read before the step, because a move made in this frame belongs to the state the frame
        // began in. Positions are compared exactly, so the smallest drift outside Walk fails.
        const std::string state = animator.StateName();
        host.Step();
        seen.insert(state);
        ASSERT_TRUE(pet.Position() == before || state == "Walk") << "it slides in " << state;
        ASSERT_FALSE(sofa.Overlaps(Solid::Sphere(pet.Position(), 0.3F)));
    }
    for (const char* state : {"Walk", "Sit", "Groom", "Lie", "SleepCurled", "Wake"})
        EXPECT_TRUE(seen.contains(state)) << state;
    EXPECT_EQ(dog.entity().Position(), Vec3(-9, 0, -9));
}

TEST_F(PetsTest, AClickRaisesAHeartAndThePetsOwnVoice)
{
    cat.OnPointerClick({});
    host.Wait(0.6F);
    EXPECT_EQ(host.sounds.Count("catMeow"), 1);
    EXPECT_EQ(host.sounds.Count("dogBark"), 0);
    ASSERT_EQ(Hearts(), 1);
    // After 0.6 seconds the heart is more than half a unit above its template, which shows that it
    // rises; three seconds later it is gone.
    EXPECT_GT(pet.FindInChildren<engine::Opacity>()->entity().Position().y, cat.heartTemplate->Position().y + 0.5F);
    host.Wait(3);
    EXPECT_EQ(Hearts(), 0);

    dog.OnPointerClick({});
    EXPECT_EQ(host.sounds.Count("catMeow"), 1);
    EXPECT_EQ(host.sounds.Count("dogBark"), 1);
}

TEST_F(PetsTest, TheCaressSuitsWhatThePetIsDoing)
{
    // Several states share one caress. State 46 expects Eat instead, so a click there does not end
    // in a caress.
    for (const auto& [state, caress] : {std::pair{40, "CaressIdle"},
                                        {47, "CaressIdle"},
                                        {50, "CaressIdle"},
                                        {51, "CaressSit"},
                                        {52, "CaressSit"},
                                        {55, "CaressSit"},
                                        {53, "CaressLie"},
                                        {46, "Eat"}}) {
        PutIn(state);
        cat.OnPointerClick({});
        host.Wait(1);
        EXPECT_EQ(animator.StateName(), caress) << state;
        host.Wait(1);
    }
}

TEST_F(PetsTest, ASleeperRollsOverAtEachClickAndStillWakesUp)
{
    PutIn(43);
    // The modes go round in a ring of three, so the fourth click is back at 5002. The animator
    // gets the number at once, while CurrentModePlaying is checked a second later.
    for (const int mode : {5002, 5003, 5001, 5002}) {
        cat.OnPointerClick({});
        EXPECT_EQ(animator.GetInteger("CurrentFakeMode"), mode);
        host.Wait(1);
        EXPECT_EQ(cat.CurrentModePlaying, mode);
    }
    // The bowl does not rouse a sleeper: two seconds on it still lies on its side, and it wakes in
    // its own time within 40 seconds.
    cat.ItemPassthroughReceiver("CatBowl");
    host.Wait(2);
    EXPECT_EQ(animator.StateName(), "SleepOnSide");
    EXPECT_TRUE(host.WaitUntil([&] { return animator.StateName() == "Wake"; }, 40));
}

TEST_F(PetsTest, ItGlancesAtAnyItemButWatchesItsOwnUntilTheDrop)
{
    const auto& control = pet.Get<AnimalAIControl>();
    PutIn(40);
    cat.ItemPassthroughReceiver("");
    EXPECT_TRUE(brain.IsEnabled());

    cat.ItemPassthroughReceiver("Misc");
    // The glance holds the brain off at 0.7 seconds and has given it back by 1.2. The control
    // stays off longer, until "Exit" says that the item was put down.
    host.Wait(0.7F);
    EXPECT_EQ(animal.ActiveMode(), 4008);
    EXPECT_FALSE(brain.IsEnabled());
    host.Wait(0.5F);
    EXPECT_TRUE(brain.IsEnabled());
    EXPECT_FALSE(control.IsEnabled());
    cat.ItemPassthroughReceiver("Exit");
    EXPECT_TRUE(control.IsEnabled());

    PutIn(51);
    cat.ItemPassthroughReceiver("Bed");
    // Thirty seconds is far longer than a glance, so Alert must last until "Exit", after which the
    // cat sits again as state 51 had it.
    host.Wait(30);
    EXPECT_EQ(animator.StateName(), "Alert");
    cat.ItemPassthroughReceiver("Exit");
    host.Wait(1);
    EXPECT_EQ(animator.StateName(), "Sit");
}

TEST_F(PetsTest, ItFollowsWhatItWasUsingForAsLongAsThatIsCarried)
{
    for (const auto& [state, item] : {std::pair{41, "Bed"}, {46, "CatBowl"}, {49, "ScratchPost"}}) {
        PutIn(state);
        cat.ItemPassthroughReceiver(item);
        // The first place lies straight behind the sofa, so the cat has to go round it. The ghost
        // hangs at height 1, which takes up part of the 2.7 allowed: for a cat on the floor it
        // leaves about 2.5 along the ground.
        for (const Vec3& place : {Vec3(9, 1, 0), Vec3(-5, 1, 8)}) {
            ghost.SetPosition(place);
            host.Wait(20);
            // Before it, with its nose clear of it.
            EXPECT_LT(glm::distance(pet.Position(), place), 2.7F) << item;
            EXPECT_EQ(brain.CurrentStateId(), state);
        }
        cat.ItemPassthroughReceiver("Exit");
        // The ghost moves on after the drop, but the destination must stay at the last place
        // followed: a cat that has been released no longer heeds it.
        ghost.SetPosition({9, 1, -9});
        host.Wait(2);
        EXPECT_EQ(pet.Get<AnimalAIControl>().Destination(), Vec3(-5, 1, 8));
    }
}

TEST_F(PetsTest, ItLiesInItsBedAndNeverHangsInTheAirWithoutIt)
{
    Entity& bed = AddSolid(Layers::kItem, Solid::Box({0, 0.4F, 0}, {1.3F, 0.4F, 1.3F}));
    bed.SetPosition({9, 0, 0});
    bed.Add<Bed>();
    // The distance is taken from the bed's foot on the floor, so the two checks together put the
    // lying cat between 0.2 and 0.5 up, sunk in below the box's top at 0.8.
    const auto goToBed = [&] {
        PutIn(41);
        ASSERT_TRUE(host.WaitUntil([&] { return animator.StateName() == "Lie"; }, 20));
        host.Wait(5);
        EXPECT_LT(glm::distance(pet.Position(), bed.Position()), 0.5F);
        EXPECT_GT(pet.Position().y, 0.2F);
    };
    goToBed();
    // Leaving by itself, the cat has four seconds to get down, and must then be at exactly floor
    // height.
    PutIn(47);
    host.Wait(4);
    EXPECT_EQ(pet.Position().y, 0);

    goToBed();
    PutIn(43);
    // With the bed pulled away under a sleeper there is no time to climb down: one frame later it
    // must be on the floor.
    bed.SetPosition({-5, 0, 5});
    host.Step();
    EXPECT_EQ(pet.Position().y, 0);
}

TEST_F(PetsTest, ASleeperGetsOutFromUnderABox)
{
    PutIn(43);
    // The box reaches 1.5 from its middle, so a cat there has to go 1.8 straight out before the
    // 0.3 sphere round it is clear.
    const Solid box = Solid::Box({0, 1, 0}, {1.5F, 1, 1.5F});
    AddSolid(Layers::kItem, box);
    EXPECT_TRUE(host.WaitUntil([&] { return !box.Overlaps(Solid::Sphere(pet.Position(), 0.3F)); }, 8));
}

TEST_F(PetsTest, TheSimpleCatsAnswerClicksAndKeys)
{
    // The empty argument only carries the type to add. The heart template is set while the wiring
    // is still open.
    const auto add = [&]<typename Simple>(std::type_identity<Simple>) -> Simple& {
        const engine::Scene::Wiring wiring;
        Simple& simple = pet.Add<Simple>();
        simple.heartTemplate = cat.heartTemplate;
        return simple;
    };
    auto& still = add(std::type_identity<InteractableCat>());
    auto& obedient = add(std::type_identity<Cat>());
    still.animator = animator;
    // Marked as a dog on purpose: only its dog event may fire, and "wrong" would turn up in the
    // heard text if the cat one did.
    still.isDog = true;
    std::string heard;
    still.OnCatInteracted.Subscribe(&pet, [&] { heard += "wrong "; });
    still.OnDogInteracted.Subscribe(&pet, [&] { heard += "dog "; });
    obedient.OnCatInteracted.Subscribe(&pet, [&] { heard += "cat"; });
    still.OnPointerClick({});
    obedient.OnPointerClick({});
    host.input.Press(engine::Key::Digit2);

    EXPECT_EQ(heard, "dog cat");
    EXPECT_EQ(animator.StateName(), "CaressSit");
    // One heart from each of the two components, both drawn under the same pet.
    EXPECT_EQ(Hearts(), 2);
    EXPECT_EQ(*obedient.commandIntVar, 2);
    host.Wait(4);
    EXPECT_EQ(Hearts(), 0);
}

TEST_F(PetsTest, TheDemoNeverInterruptsAMode)
{
    brain.SetEnabled(false);
    auto& demo = pet.Add<CatControllerDemo>();
    demo.mAnimal = animal;
    animal.ForceActivateMode(Animal::kNoMode);
    // Had 77 started, nothing after it could have replaced it, so ending on 1003 shows both that
    // 77 was not taken up and that 2001 did not interrupt.
    for (const int mode : {77, 1003, 2001})
        demo.PlayMode(mode);
    EXPECT_EQ(animal.ActiveMode(), 1003);
}

TEST_F(PetsTest, APatrolGoesBackAndForthAndStaysWhenThereIsNowhereElse)
{
    // Brain and animal are both off, so that the patrol alone moves the cat.
    brain.SetEnabled(false);
    animal.SetEnabled(false);
    Entity& door = host.Root().AddChild("door");
    door.SetPosition({9, 0, 0});
    ghost.SetPosition({-5, 0, 5});
    auto& patrol = pet.Add<CatNavigation>();
    patrol.destinations = {door, ghost};
    for (const Entity* place : {&door, &ghost, &door})
        EXPECT_TRUE(host.WaitUntil([&] { return glm::distance(pet.Position(), place->Position()) < 0.5F; }, 20));
    // Both entries are the door, where the cat already is, so there is nowhere else to go and the
    // walking flag must be down.
    patrol.destinations = {door, door};
    host.Wait(10);
    EXPECT_FALSE(animator.GetBool("move"));
}

} // namespace
} // namespace game
