#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

namespace game {

/// One row of the to-do list. It fades in when its task comes up, and is struck through and fades out when it is done.
class TaskUI final : public engine::Component {
public:
    /// The tick in the row's box.
    Ref<Entity> arrow;
    Ref<engine::Label> text;
    Ref<engine::Label> taskCount;
    Ref<engine::Label> taskPrize;
    Ref<Entity> strikeThroughLinePrefab;

    /// One bar to each line of the description as it is laid out now.
    void GenerateStrikeThroughLines();
    void SlowShowTask();
    void InstantShowTask();
    void UpdateTaskPrize(int prize) const;
    void UpdateTaskCount(const std::string& update) const;
    /// Calls back when the row has faded out, or a frame after it is hidden if that comes first.
    void TaskDone(std::function<void()> onTaskCompleted);

private:
    void OnStart() override { GenerateStrikeThroughLines(); }
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine Show();
    engine::Routine AnimateStrikeThrough();
    float& Alpha() const;

    std::vector<Ref<engine::Slider>> strikeThroughLines;
    std::function<void()> onTaskCompletedCallback;
};

} // namespace game
