#pragma once

#include "engine/core/Object.h"

#include <map>
#include <optional>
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
    /// How loud the clip of that name that began last is heard now, a mute or a slider since included; nothing if
    /// no such clip has played.
    std::optional<float> Heard(const std::string& name) const;

    /// Every clip as it began.
    std::vector<Sound> played;

private:
    std::map<std::string, float> heard;
};

} // namespace support
