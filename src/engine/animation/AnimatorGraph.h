#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Json;

/// The states, motions and transitions of one kind of Animator (docs/content/animators.md). Immutable once read.
struct AnimatorGraph {
    enum class Kind { Bool, Integer, Trigger };
    enum class Channel { Move, Turn, Scale };

    struct Parameter {
        std::string name;
        Kind kind;
    };
    struct Key {
        float time;
        Vec3 value;
    };
    /// One part's change from its rest pose over time. A looping curve repeats after its own last key.
    struct Curve {
        int part;
        Channel channel;
        bool loop;
        std::vector<Key> keys;

        Vec3 At(float time) const;
    };
    struct Cue {
        float time;
        std::string name;
    };
    struct State {
        std::string name;
        float seconds = 0;
        bool loop = false;
        std::vector<Curve> curves; ///< Those of its base state included; curves on one part add up.
        std::vector<Cue> cues;
    };
    struct Condition {
        int parameter;
        int value;
    };
    struct Transition {
        std::vector<int> from; ///< Empty: every state but the target.
        int to;
        std::vector<Condition> conditions;
        bool atEnd;
        float blendSeconds;
    };

    /// content/animators/<name>.json, read once.
    static std::shared_ptr<const AnimatorGraph> Load(const std::string& name);
    static std::shared_ptr<const AnimatorGraph> Read(const Json& file);

    /// -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<std::string> parts;
    std::vector<State> states; ///< The first is where an animator starts.
    std::vector<Transition> transitions;
};

} // namespace engine
