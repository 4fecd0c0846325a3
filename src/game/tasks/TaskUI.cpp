#include "game/tasks/TaskUI.h"

#include "engine/core/Time.h"
#include "engine/scene/Opacity.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr float kStrikeSeconds = 0.4F;
constexpr float kFillSpeed = 0.05F;
constexpr float kFadeStepSeconds = 0.03F;
constexpr float kLineHeight = 5;

} // namespace

void TaskUI::GenerateStrikeThroughLines()
{
    for (const Ref<engine::Slider>& line : std::exchange(strikeThroughLines, {}))
        line->entity().Destroy();
    for (const engine::TextLine& line : text->Lines()) {
        Entity& bar = strikeThroughLinePrefab->Spawn();
        bar.Get<engine::Rect>().size = {line.width, kLineHeight};
        bar.SetLocalPosition({line.left + line.width / 2, (line.top + line.bottom) / 2, 0});
        strikeThroughLines.emplace_back(bar.Get<engine::Slider>());
    }
}

void TaskUI::SlowShowTask()
{
    StopRoutines();
    StartRoutine(Show());
}

void TaskUI::InstantShowTask()
{
    Alpha() = 1;
}

void TaskUI::UpdateTaskPrize(int prize) const
{
    taskPrize->text = std::to_string(prize);
}

void TaskUI::UpdateTaskCount(const std::string& update) const
{
    taskCount->entity().SetActive(true);
    taskCount->text = update;
}

void TaskUI::TaskDone(std::function<void()> onTaskCompleted)
{
    onTaskCompletedCallback = std::move(onTaskCompleted);
    arrow->SetActive(true);
    StopRoutines();
    InstantShowTask();
    GenerateStrikeThroughLines();
    StartRoutine(AnimateStrikeThrough());
}

void TaskUI::OnEnable()
{
    // Closing the list or opening the menu stops a row that is fading in, and it must not stay faint.
    if (!arrow->IsActiveSelf())
        SlowShowTask();
}

void TaskUI::OnDisable()
{
    // Hiding stops the animation, and the list must go on all the same. A timer outlasts the hiding.
    if (onTaskCompletedCallback)
        After(0, std::exchange(onTaskCompletedCallback, nullptr));
}

engine::Routine TaskUI::Show()
{
    while (Alpha() < 1) {
        Alpha() = std::min(Alpha() + kFillSpeed, 1.0F);
        co_await engine::Seconds(kFadeStepSeconds);
    }
}

engine::Routine TaskUI::AnimateStrikeThrough()
{
    // By index and checked each frame: a change of language makes new bars.
    for (std::size_t line = 0; line < strikeThroughLines.size(); ++line)
        for (float elapsed = 0; elapsed < kStrikeSeconds && line < strikeThroughLines.size();) {
            elapsed += engine::Time::Delta();
            strikeThroughLines[line]->SetValue(elapsed / kStrikeSeconds);
            co_await engine::NextFrame();
        }
    while (Alpha() > 0) {
        Alpha() = std::max(Alpha() - kFillSpeed, 0.0F);
        co_await engine::Seconds(kFadeStepSeconds);
    }
    std::exchange(onTaskCompletedCallback, nullptr)();
}

float& TaskUI::Alpha() const
{
    return entity().Get<engine::Opacity>().alpha;
}

} // namespace game
