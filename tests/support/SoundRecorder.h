#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace support {

/// Keeps what the running game plays while it lives.
class SoundRecorder : public engine::Object {
public:
    struct Sound {
        std::string name; ///< An effect's key in the recipes ("boxOpen"), or a track's name.
        float volume;
    };

    SoundRecorder();

    int Count(const std::string& name) const;

    std::vector<Sound> played;
};

} // namespace support
