#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {

struct AnimatorGraph;

/// Moves named descendants of its entity, relative to the pose they have when it starts, as its graph's present state
/// says. Parameters and state may be set at any time and outlast deactivation. An unknown name throws.
///
///     Animator& animator = box.Add<Animator>("box");
///     animator.SetBool("Open", true);
class Animator final : public Component {
public:
    /// Plays content/animators/<graphName>.json.
    explicit Animator(const std::string& graphName);
    explicit Animator(std::shared_ptr<const AnimatorGraph> graph);

    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    void SetInteger(std::string_view name, int value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;

    /// Goes to the beginning of a state, whatever the transitions say; at once unless given time to blend.
    void Play(std::string_view stateName, float blendSeconds = 0);
    const std::string& StateName() const;
    /// The present state has played for its whole length.
    bool HasEnded() const;

    /// A state's motion has passed a named cue.
    Event<const std::string&> OnCue;

private:
    struct Pose {
        Vec3 move{0};
        Vec3 turn{0};
        Vec3 scale{1};

        bool operator==(const Pose&) const = default;
    };
    struct Part {
        Ref<Entity> target;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        Pose shown;
        Pose blendFrom;
    };

    void OnStart() override;
    void OnLateUpdate() override;

    int ParameterIndex(std::string_view name) const;
    void TakeTransition();
    void Enter(int next, float blendSeconds);
    void ShowPose();

    std::shared_ptr<const AnimatorGraph> graph;
    std::vector<int> values;
    std::vector<Part> parts;
    int state = 0;
    float time = 0;
    float blendLength = 0;
};

} // namespace engine
