#pragma once

#include "engine/scene/Job.h"
#include "engine/scene/Routine.h"

namespace game {

/// Runs routines that outlast the scene.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;

    virtual engine::JobHandle StartRoutine(engine::Routine routine) = 0;
};

} // namespace game
