#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Dice.h"
#include "engine/core/Time.h"
<<<<<<< HEAD
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
=======
#include "engine/input/ActionRouter.h"
#include "engine/input/Devices.h"
#include "engine/input/PointerRouter.h"
>>>>>>> f2b8cf0 (Feed the devices into the frame and the test host)
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// The scene comes last: it goes first, while everything that its components use is still there.
struct Engine::Subsystems {
    explicit Subsystems(const EngineSettings& settings)
        : dice(settings.seed), renderer(settings.drawing), audio(settings.speakers)
    {
    }

    Time time;
    Dice dice;
    Screen screen;
    Renderer renderer;
    Audio audio;
<<<<<<< HEAD
    Physics physics;
=======
    Devices devices;
    ActionRouter actions;
    PointerRouter pointer{std::vector<const IHitSource*>()};
>>>>>>> f2b8cf0 (Feed the devices into the frame and the test host)
    Scheduler scheduler;
    Scene scene;
};

Engine::Engine(const EngineSettings& settings) : subsystems(std::make_unique<Subsystems>(settings)) {}

Engine::~Engine() = default;

void Engine::Step(float seconds)
{
    Subsystems& all = *subsystems;
    all.time.BeginFrame(seconds);
    all.scene.FinishLoad();

    all.devices.BeginFrame();
    all.actions.Dispatch();
    all.pointer.Dispatch();
    all.scene.RunPendingStarts();
    while (all.time.TakeFixedStep()) {
        all.scene.FixedUpdate();
        all.physics.Step(Time::kFixedStep);
    }
    all.scene.Update();
    all.scheduler.Advance();
    all.scene.LateUpdate();
    all.scene.DestroyQueued();
    all.audio.Update();
}

void Engine::Draw(const gl::Framebuffer& target)
{
    subsystems->renderer.DrawScene(target);
}

} // namespace engine
