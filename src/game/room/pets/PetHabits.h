#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>
#include <vector>

namespace game {

/// What pets do all day: content/pets/habits.json.
struct PetHabits {
    struct State {
        bool wanders = false;
        std::string visits; ///< The kind of item that it walks to, if any.
        bool climbsIn = false;
        int mode = 0; ///< Played once it is there.
        bool facesPlayer = false;
        engine::Vec2 seconds; ///< The least and the most that it then stays.
        std::vector<int> next;
    };

    /// Read once.
    static const PetHabits& Load();

    std::map<int, std::string> modes; ///< The animator's state for each mode.
    std::map<int, State> states;
    int start = 0;
    /// Where a pet goes from any state when something is put on it.
    int escape = 0;
};

} // namespace game
