#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/room/plants/ClearView.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/tasks/TaskScript.h"
#include "game/tasks/TaskUI.h"
#include "game/tasks/ToDoButtonUI.h"

namespace game {

namespace {

using namespace engine;

constexpr float kWidth = 420;

TaskUI& AddRow(Widget list, const std::string& textKey)
{
    // A row starts both transparent and hidden, so showing it takes a change of alpha as well as
    // of visibility.
    const Widget row = list.AddRow(12, Align::Start, Align::Start).Named(textKey).Alpha(0).Hidden();
    auto& task = row.Add<TaskUI>();
    task.arrow = row.AddPanel("inset").Size(30, 30).Radius(9).AddIcon("tick", 34).Tint("leafDark").Hidden();

    const Widget words = row.AddColumn(0, Align::Start, Align::Stretch).Grow();
    const Widget text = words.AddText(Tr(textKey), "strong").FontSize(25).Aligned(TextAlign::Left);
    task.text = text;
    const Widget line = text.AddBar(1, 1, "muted").Tint(Color{0, 0, 0, 0}).Floating().Hidden();
    task.strikeThroughLinePrefab = line;
    task.taskCount = words.AddText("", "muted").FontSize(23).Aligned(TextAlign::Left).Hidden();

    const Widget prize = row.AddRow(6);
    prize.AddIcon("coin", 30);
    task.taskPrize = prize.AddText("0", "strong").FontSize(25).OneLine();
    return task;
}

} // namespace

void BuildToDoList(Widget hud, Widget buttons, TaskScript& tasks)
{
    const TaskTable& table = tasks.Table();
    // Without tasks neither card nor button is made, and tasks.allDone is left as it was, so
    // whatever uses it must allow for that.
    if (table.tasks.empty())
        return;
    const Widget list = hud.AddCard()
                            .Named("ToDoList")
                            .At(Anchor::TopRight, -32, -120)
                            .Width(kWidth)
                            .Column(16, Align::Start, Align::Stretch)
                            .Padding(24, 20);
    // It stands over the room's top right corner: over a badge, or a thing reached for, it fades.
    list.Add<ClearView>().overEveryBadge = true;
    list.AddHeading(Tr("Tasks.Title")).Aligned(TextAlign::Left);
    // Rows are appended in the order of the table, so a task and its row share an index as long as
    // tasksUI was empty before.
    for (const TaskDefinition& task : table.tasks)
        tasks.tasksUI.emplace_back(AddRow(list, table.TextKey(task)));
    tasks.allDone = list.AddText(Tr("Tasks.AllDone"), "strong").Tint("leafDark").Aligned(TextAlign::Left).Hidden();

    const Widget button = buttons.AddIconButton("todo").Named("ToDoButton");
    auto& toDo = button.Add<ToDoButtonUI>();
    toDo.toDOList = list;
    toDo.toDoButton = button;
    toDo.notifier = button.AddPanel("badge").Size(22, 22).At(Anchor::TopRight).Hidden();
}

} // namespace game
