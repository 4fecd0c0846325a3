/*
 * Toggles the to-do list from its button and opens it when a task finishes.
 */
#include "game/tasks/ToDoButtonUI.h"

#include "engine/ui/Button.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ITask.h"
#include "game/foundation/services/ITaskService.h"

namespace game {

void ToDoButtonUI::OnStart()
{
    toDoButton->OnClick.Subscribe(this, &ToDoButtonUI::SwitchList);
    // A scene without a current task still gets a working button.
    if (const Ref<ITask> currentTask = AllServices::Single<ITaskService>()->GetCurrentTask())
        currentTask->TaskFinished.Subscribe(this, &ToDoButtonUI::TunOnNotifier);
}

void ToDoButtonUI::SwitchList() const
{
    toDOList->SetActive(!toDOList->IsActiveSelf());
    if (toDOList->IsActiveSelf())
        notifier->SetActive(false);
}

void ToDoButtonUI::TunOnNotifier() const
{
    // SwitchList toggles, so calling it on an open list would close it.
    if (!toDOList->IsActiveSelf())
        SwitchList();
}

} // namespace game
