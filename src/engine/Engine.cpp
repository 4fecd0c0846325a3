#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Dice.h"
#include "engine/core/Time.h"
#include "engine/input/ActionRouter.h"
#include "engine/input/Devices.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/SceneHits.h"
#include "engine/net/Downloads.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfacePainter.h"

#include <optional>

namespace engine {

/// The scene comes last: it goes first, while everything that its components use is still there.
struct Engine::Subsystems {
    explicit Subsystems(const EngineSettings& settings)
        : dice(settings.seed), renderer(settings.drawing), audio(settings.speakers)
    {
        if (settings.drawing)
            painter.emplace();
    }

    Time time;
    Dice dice;
    Screen screen;
    Renderer renderer;
    Audio audio;
    Physics physics;
    Devices devices;
    ActionRouter actions;
    Interface interface;
    PaintList paintList;
    std::optional<InterfacePainter> painter;
    SceneHits sceneHits;
    PointerRouter pointer{{&interface, &sceneHits}};
    Downloads downloads;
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

std::vector<PixelArea> Engine::Draw(const gl::Framebuffer& target)
{
    Subsystems& all = *subsystems;
    // Recorded first, as pictures that are shown for the first time are rendered meanwhile.
    all.paintList.Clear();
    all.interface.Record(all.paintList);
    all.renderer.EndStills();
    // The interface is laid over the scene as the scene is shown.
    return all.renderer.DrawScene(target, all.painter.value().Paint(all.paintList, Screen::Size()));
}

} // namespace engine
