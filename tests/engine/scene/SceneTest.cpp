/*
 * Checks the order in which the scene creates, starts, updates and destroys components, and how
 * loading, cloning, routines, timers, tweens, parenting and events behave around it. Probe
 * components write each callback into one shared log, and a test steps the host, then takes the
 * log and compares it with the expected sequence. Taking the log empties it, so a Take() whose
 * result is dropped discards the calls made during setup.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Writes its callbacks, prefixed with its label, into a log it does not own, so the log must
// outlive it.
class Probe : public Component {
public:
    Probe(Calls& calls, std::string label = "") : calls(&calls), label(std::move(label)) {}

    // Waits before its first note, so starting the routine logs nothing until a frame resumes it.
    Routine Tick()
    {
        for (;;) {
            co_await NextFrame();
            Note("routine");
        }
    }
    void Note(const std::string& call) { calls->push_back(label + call); }

    Ref<Entity> other;
    std::function<void()> onStart = [] {};

private:
    // Tells whether the reference was already set when creation ran, which shows if creation
    // waited for the wiring.
    void OnCreate() override { Note(other ? "create wired" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override
    {
        Note("start");
        onStart();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Calls* calls;
    std::string label;
};

// Kept apart from Probe so that tests about lifetime don't get an entry for every update.
class SteppedProbe : public Probe {
public:
    using Probe::Probe;

private:
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};

class SceneTest : public testing::Test {
protected:
    Calls Take() { return std::exchange(calls, {}); }

    // Declared before the host so that it is destroyed after it, as probes still alive at the end
    // point to it.
    Calls calls;
    support::TestHost host;
};

TEST_F(SceneTest, AComponentIsCreatedWhenFirstActiveAndStartedOnce)
{
    Entity& entity = host.Root().AddChild("lamp");
    entity.SetActive(false);
    const Ref<Probe> probe = entity.AddChild("bulb").Add<Probe>(calls);
    host.Step();
    EXPECT_THAT(Take(), IsEmpty());

    entity.SetActive(true);
    host.Step();
    // Switching off and on again adds only "disable" and "enable"; creation and start are not
    // repeated.
    entity.SetActive(false);
    entity.SetActive(true);
    entity.Destroy();
    // Destruction is put off until the step, so the reference still holds here.
    EXPECT_TRUE(probe);
    host.Step();
    EXPECT_THAT(Take(), ElementsAre("create", "enable", "start", "disable", "enable", "disable", "destroy"));

    // The old reference must not come to mean the component added after it: it reads as empty, and
    // using it throws.
    host.Root().AddChild("takes the freed slot").Add<Probe>(calls);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("gone"), std::logic_error);
}

TEST_F(SceneTest, AFrameRunsItsStepsInOrder)
{
    Entity& entity = host.Root().AddChild("probe");
    auto& probe = entity.Add<SteppedProbe>(calls);
    probe.Animate(entity).Then([&] { probe.Note("tween"); });
    probe.After(0, [&] { probe.Note("timer"); });
    probe.StartRoutine(probe.Tick());
    // Destroyed before the frame runs, the entity still goes through all of it, and is disabled
    // and destroyed last.
    entity.Destroy();
    Take();
    // 0.05 seconds is long enough for two fixed steps, hence "fixed" twice.
    host.engine.Step(0.05F);
    EXPECT_THAT(Take(), ElementsAre("start", "fixed", "fixed", "update", "routine", "timer", "tween", "late", "disable",
                                    "destroy"));
}

TEST_F(SceneTest, ALoadDestroysTheOldSceneThenCreatesAndStartsInTheGivenOrder)
{
    host.Root().AddChild("old").Add<Probe>(calls, "old ");
    const Ref<Entity> curtain = Scene::Get().Kept().AddChild("curtain");
    host.Step();
    Take();

    const auto build = [this](Entity& root) {
        Entity& window = root.AddChild("window");
        window.Add<Probe>(calls, "window ").other = root;
        root.Add<SteppedProbe>(calls, "menu ").onStart = [&window] { window.SetActive(false); };
    };
    // The first order puts Probe last for creation and the second puts SteppedProbe first for
    // starting, so the menu leads both times although the window is added before it. The menu's
    // start hides the window, which is still started afterwards.
    Scene::Get().Load({"next", build, {.last = Classes<Probe>()}, {.first = Classes<SteppedProbe>()}});
    EXPECT_TRUE(Scene::Get().IsLoading());
    Scene::Get().FinishLoad();

    EXPECT_THAT(Take(), ElementsAre("old disable", "old destroy", "menu create", "menu enable", "window create wired",
                                    "window enable", "menu start", "window disable", "window start"));
    EXPECT_FALSE(Scene::Get().IsLoading());
    EXPECT_TRUE(curtain);
}

TEST_F(SceneTest, AClonesReferencesIntoItsTemplatePointIntoTheClone)
{
    Entity& outside = host.Root().AddChild("outside");
    Entity& card = host.Root().AddChild("card");
    card.SetActive(false);
    Entity& label = card.AddChild("label");
    // The card is inactive, so its probes log nothing until the clone creates its own.
    card.Add<Probe>(calls).other = label;
    label.Add<Probe>(calls).other = outside;

    Entity& clone = card.Spawn();
    EXPECT_THAT(Take(), ElementsAre("create wired", "enable", "create wired", "enable"));
    EXPECT_EQ(clone.Get<Probe>().other.Get(), &clone.Child(0));
    EXPECT_EQ(clone.Child(0).Get<Probe>().other.Get(), &outside);
    EXPECT_EQ(card.Get<Probe>().other.Get(), &label);
}

TEST_F(SceneTest, DeactivationStopsRoutinesButOnlyDestructionStopsTimersAndTweens)
{
    Entity& entity = host.Root().AddChild("probe");
    auto& probe = entity.Add<Probe>(calls);
    const JobHandle routine = probe.StartRoutine(probe.Tick());
    for (const float seconds : {0.1F, 2.0F}) {
        probe.After(seconds, [&] { calls.emplace_back("timer"); });
        // The tween animates the root, which lives on, so only the probe's own destruction can
        // stop it.
        probe.Animate(host.Root()).Wait(seconds + 0.1F).Then([&] { calls.emplace_back("tween"); });
    }
    entity.SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    Take();
    // Timers are due at 0.1 and 2 seconds, tweens at 0.2 and 2.1. One second lets the first pair
    // through; destruction then drops the second. No "disable" follows, as the entity is already
    // inactive.
    host.Wait(1);
    entity.Destroy();
    host.Wait(2);
    EXPECT_THAT(Take(), ElementsAre("timer", "tween", "destroy"));
}

Routine Inner(int& steps)
{
    co_await Seconds(0.1F);
    ++steps;
}

Routine Outer(Entity& entity, int& steps)
{
    co_await Inner(steps);
    // Hiding the entity does not cut the routine off at once: it runs on to the next co_await,
    // making steps 2, and is not resumed from there.
    entity.SetActive(false);
    ++steps;
    co_await NextFrame();
    ++steps;
}

TEST_F(SceneTest, ARoutineAwaitsAnotherAndMayHideItsOwnEntity)
{
    int steps = 0;
    Entity& entity = host.Root().AddChild("probe");
    entity.Add<Probe>(calls).StartRoutine(Outer(entity, steps));
    host.Step(2);
    EXPECT_EQ(steps, 0);
    host.Step();
    EXPECT_EQ(steps, 2);
    host.Step(2);
    EXPECT_EQ(steps, 2);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent)
{
    Entity& hand = host.Root().AddChild("hand");
    hand.SetPosition({1, 2, 3});
    hand.SetEuler({0, 90, 0});
    Entity& cup = host.Root().AddChild("cup");
    cup.SetPosition({2, 2, 3});
    cup.SetParent(hand);
    // Turned by 90 degrees, the hand faces along x, where the cup lies one unit away. At 180 it
    // faces along negative z, which takes the cup to {1, 2, 2}; the cup's own turn of -90 within
    // the hand then gives 90 in the world.
    EXPECT_LT(glm::distance(cup.LocalPosition(), kForward), 1e-5F);
    hand.SetEuler({0, 180, 0});
    EXPECT_LT(glm::distance(cup.Position(), Vec3(1, 2, 2)), 1e-5F);
    EXPECT_NEAR(cup.Euler().y, 90, 1e-3);
    EXPECT_THROW(hand.SetParent(cup), std::logic_error);
}

TEST_F(SceneTest, HandlersMaySubscribeLeaveAndDestroyWhileAnEventIsRaised)
{
    auto event = std::make_unique<Event<int>>();
    const Object first;
    const Object leaving;
    auto dying = std::make_unique<Object>();
    // The first handler changes everything during the raise: the one it adds is not called for
    // this value, those of the leaving and the destroyed object are skipped, and "last" still runs
    // after the event itself is gone.
    event->Subscribe(&first, [&](int value) {
        calls.push_back("first " + std::to_string(value));
        event->Subscribe(&first, [&] { calls.emplace_back("late"); });
        event->Unsubscribe(&leaving);
        dying.reset();
        event.reset();
    });
    event->Subscribe(&leaving, [&] { calls.emplace_back("left"); });
    event->Subscribe(dying.get(), [&] { calls.emplace_back("dead"); });
    event->Subscribe(&first, [&] { calls.emplace_back("last"); });
    event->Raise(7);
    EXPECT_THAT(Take(), ElementsAre("first 7", "last"));
}

} // namespace
} // namespace engine
