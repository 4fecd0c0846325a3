#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Subsystem.h"

namespace engine {

/// Where every AudioSource's sound goes.
class Audio : public Subsystem<Audio> {
public:
    /// A clip has begun, at this volume (0 when muted).
    Event<const AudioClip&, float> OnPlayed;
};

} // namespace engine
