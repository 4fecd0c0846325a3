/*
 * Plays a room from its first conversation to the way out through simulated input, checking the
 * game's state and log along the way. The constructor prepares a save for the wanted level and
 * brings the game to its starting point. FinishRoom has to run before LeaveRoom, because LeaveRoom
 * checks a count of conversations that FinishRoom resets and that grows with each one heard.
 * Clicks go through mover, while decisions rest on what the game's own objects say. The stage
 * under way is kept in `doing`, so that whoever catches Stuck can tell where it happened.
 */
#include "support/playthrough/Playthrough.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/levels/LoadingCurtain.h"
#include "game/foundation/save/NewProgress.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/score/NextLevelWindowUI.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "game/story_ui/dialogue/CutsceneUI.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/dialogue/DialoguePrompt.h"
#include "game/story_ui/dialogue/DialogueUI.h"
#include "game/story_ui/menu/DLCChapterUI.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "game/story_ui/menu/WishlistWindowUI.h"
#include "support/PlayRoom.h"
#include "support/playthrough/RoomSnapshot.h"
#include "support/playthrough/Stuck.h"

#include <algorithm>

namespace support {

using namespace engine;
using namespace game;
using namespace Survey;

namespace {

/// For scores, coins and ticks to arrive.
constexpr float kAllComesToRest = 8;
constexpr float kWindowOpens = 1;

// Level 0 leaves the progress unset. For level 3, the loop marks 0, 1 and 2 as opened, the current
// scene becomes that of level 3, and the tutorial is off, since it lasts only up to level 2.
GameOptions OptionsFor(int level, std::uint64_t seed, Drawing drawing)
{
    GameOptions options{.seed = seed, .drawing = drawing};
    if (level == 0)
        return options;
    PlayerProgress& progress = options.progress.emplace(QuietProgress());
    progress.StartAfresh();
    progress.DialogsStart = NewProgress().DialogsStart;
    // Has to follow the copy of the whole table, which would otherwise overwrite this flag.
    progress.DialogsStart[Levels::DialogueKey(Levels::Scene(0), 0)] = false;
    progress.IsShowJournal = true;
    progress.IsTutorial = level <= 2;
    if (progress.IsTutorial)
        progress.TutorialStep = static_cast<int>(level == 1 ? TutorialStep::DoTask : TutorialStep::SwitchFloor);
    for (int done = 0; done < level; ++done)
        progress.OpenedLevels.push_back(done);
    // The add-on is entered from the menu, so its save names story level 1 as the current one, and
    // the flag for that room's first conversation is false.
    progress.currentLevel = Levels::Scene(level == Levels::kAddOn ? 1 : level);
    progress.DialogsStart[Levels::DialogueKey(progress.currentLevel, 0)] = level != Levels::kAddOn;
    return options;
}

} // namespace

// Members are built in the order of their declaration, and each helper needs the earlier ones:
// mover takes host, and gardener, solver and pupil take mover.
Playthrough::Playthrough(int firstLevel, std::uint64_t seed, Drawing drawing, PointerDevice device)
    : host(OptionsFor(firstLevel, seed, drawing)), mover(host, device)
{
    host.WaitForCurtain();
    if (firstLevel == Levels::kAddOn)
        OpenAddOnChapter();
}

// The title menu before a new game has to count as level 0 as well, because FinishRoom asks for
// the level before it presses the button for a new game.
int Playthrough::Level() const
{
    return Levels::NumberOf(host.SceneName()).value();
}

void Playthrough::FinishRoom()
{
    conversationsHeard = 0;
    if (Level() == 0)
        StartNewGame();
    doing = "hearing the first conversation";
    HearConversation();

    doing = "following the tutorial";
    if (Level() == 0) {
        pupil.LearnTheControls();
        // LearnTheControls ends with the hint for the next score on the screen. Reading it again
        // after the restart shows that the tutorial goes on from the same step.
        QuitAndComeBack();
        pupil.Read(TutorialStep::ReachNextScore);
    } else if (Level() == 1) {
        pupil.Read(TutorialStep::DoTask);
        // The hint asks for a task, so the first is done ahead of the others. DoTasks then finds
        // it ticked off and passes over it.
        DoTask(0);
        pupil.AwaitEndAt(TutorialStep::TaskDone);
    } else if (Level() == 2) {
        pupil.LearnToChangeFloors();
    }

    DoTasks();
    TaskSolver::CheckNothingIsLeft();
    ReachGoal();
    if (Level() == 0)
        pupil.Read(TutorialStep::LeaveRoom);
    QuitAndComeBack();
    if (Level() == 0)
        pupil.Read(TutorialStep::LeaveRoom);
}

// Needs a host started at level 0. Restart serves as the interruption at every hint, without the
// comparison of snapshots that QuitAndComeBack makes, since here only the hints must survive.
void Playthrough::LearnInFitsAndStarts()
{
    StartNewGame();
    HearConversation();
    pupil.LearnTheControls([this] { Restart(); });
    CheckLog();
}

void Playthrough::StartNewGame()
{
    doing = "starting a new game";
    mover.Press(MainMenuUI::Instance->newGameButton->entity());
    AwaitRoom(0);
    const CutsceneUI& story = The<CutsceneUI>();
    for (const CutscenePart& page : story.cutscenePartsList) {
        // Each page takes one click, and the wait after it lets the next page appear before it is
        // checked.
        Require(page.image->IsActive(), "a page of the picture story did not show");
        mover.player.pointer.ClickAt(Vec2(Screen::Size()) / 2.0F);
        host.Wait(kWindowOpens);
    }
}

// Quits once on the way, when no more than half of the tasks are open: with five tasks, half is 2,
// so that happens after the third is done.
void Playthrough::DoTasks()
{
    const std::size_t half = The<TaskScript>().Table().tasks.size() / 2;
    bool hasQuit = false;
    while (!OpenTasks().empty()) {
        // Looked up anew on each pass, because QuitAndComeBack may have restarted the game since
        // the last one.
        const TaskScript& script = The<TaskScript>();
        std::vector<int> shown;
        mover.Await(
            [&] {
                // The condition refills the list each time it is asked, so after the wait it holds
                // the latest tasks. A finished task still on show means that its successor has not
                // come up yet.
                shown = script.CurrentTasks();
                return OpenTasks().empty() ||
                       std::ranges::none_of(shown, [&](int task) { return script.IsDone(task); });
            },
            "the next tasks to come up");
        // Matters when the wait ended because no task is open: the list may still hold finished
        // ones, and without them there is nothing to do.
        std::erase_if(shown, [&](int task) { return script.IsDone(task); });
        // Chores first: a room full of plants is hard to tidy.
        if (!shown.empty())
            DoTask(std::ranges::min(shown, {},
                                    [&](int task) { return TaskSolver::TakesPlants(script.Table().tasks[task]); }));
        if (!hasQuit && OpenTasks().size() <= half) {
            hasQuit = true;
            QuitAndComeBack();
        }
    }
}

void Playthrough::DoTask(int index)
{
    constexpr int kMostPlantSteps = 120;
    constexpr int kMostTries = 4;
    const TaskScript& script = The<TaskScript>();
    const TaskDefinition& task = script.Table().tasks.at(index);
    doing = "doing " + task.name;
    // Whether the task is done is asked before the limit, so a chore may succeed on its fourth
    // try, and only a fifth throws.
    for (int step = 0; !script.IsDone(index); ++step) {
        Require(step < (TaskSolver::TakesPlants(task) ? kMostPlantSteps : kMostTries), "the task is never ticked off");
        solver.WorkOn(task);
        AnswerPrompt();
        CheckLog();
    }
}

void Playthrough::ReachGoal()
{
    doing = "planting up to the goal";
    while (TotalScoreCalculator::Instance->totalScore < CollectionManager::Instance->GetScoreMax()) {
        gardener.Grow();
        AnswerPrompt();
        CheckLog();
    }
    // The score may get there before the button reacts, so the button is awaited separately.
    mover.Await([] { return NextLevelButtonUI::Instance->HasActivated(); }, "the way to the next room to open");
}

void Playthrough::Restart()
{
    // Read before quitting, while the room to return to is still the running scene. Callers have
    // to wait for the room themselves after a resume, as only the add-on's path does so here.
    const int level = Level();
    host.QuitAndRestart();
    if (level == Levels::kAddOn)
        OpenAddOnChapter();
    else
        mover.Press(MainMenuUI::Instance->resumeButton->entity());
}

void Playthrough::QuitAndComeBack()
{
    doing = "quitting and coming back";
    // Points still on their way would make the two snapshots differ, so everything settles before
    // the first, and again before the second.
    host.Wait(kAllComesToRest);
    AnswerPrompt();
    const RoomSnapshot before;
    Restart();
    host.Wait(kAllComesToRest);
    Require(!DialogueManager::Instance->isActive, "a conversation began a second time");
    const std::string changes = before.Changes(RoomSnapshot());
    Require(changes.empty(), "the room has changed:" + changes);
    CheckLog();
}

void Playthrough::HearConversation()
{
    constexpr int kMostClicks = 300;
    constexpr float kReadingTime = 0.5F;
    mover.Await([] { return DialogueManager::Instance->isActive; }, "a conversation");
    // The comma makes each round wait before it looks, so the last click has had time to take
    // effect. At most 300 clicks are made.
    for (int clicks = 0; host.Wait(kReadingTime), DialogueManager::Instance->isActive; ++clicks) {
        Require(clicks < kMostClicks, "the conversation does not end");
        std::vector<const Entity*> answers;
        for (const Ref<Button>& button : DialogueUI::Instance->answerButtons)
            if (button->entity().IsActive())
                answers.push_back(&button->entity());
        // Plain text moves on with a click anywhere, here mid-screen. Answers are taken in turn:
        // with two on offer, click 4 takes the first and click 5 the second, so a question that
        // comes back is not answered the same way forever.
        if (answers.empty())
            mover.player.pointer.ClickAt(Vec2(Screen::Size()) / 2.0F);
        else
            mover.Press(*answers[clicks % answers.size()]);
    }
    host.Wait(kWindowOpens);
    ++conversationsHeard;
}

void Playthrough::AnswerPrompt()
{
    for (const DialoguePrompt* prompt : All<DialoguePrompt>())
        if (prompt->entity().IsActive()) {
            host.Wait(kWindowOpens);
            mover.Press(prompt->button->entity());
            HearConversation();
        }
}

void Playthrough::LeaveRoom()
{
    doing = "leaving the room";
    // Taken before the first click, because the scene changes on the way and the checks at the end
    // still concern the room just left.
    const int level = Level();
    const bool closesWithTalk = Levels::HasDialogue(host.SceneName(), Levels::kEndDialogue);
    mover.Press(NextLevelButtonUI::Instance->activeButton->entity());
    if (closesWithTalk)
        HearConversation();
    // Each kind of conversation has to be heard exactly once. If there were four kinds, a room
    // without a closing one would have to come to three.
    Require(conversationsHeard == Levels::kDialogueCount - (closesWithTalk ? 0 : 1),
            "heard " + std::to_string(conversationsHeard) + " conversations");
    host.Wait(kWindowOpens);
    const NextLevelWindowUI& summary = The<NextLevelWindowUI>();
    const std::string tasks = std::to_string(The<TaskScript>().Table().tasks.size());
    Require(level == 0 || summary.tasksText->text == tasks + " / " + tasks, "the summary misses a task");
    mover.Press(summary.yesButton->entity());

    if (level < Levels::kLastStory) {
        AwaitRoom(level + 1);
    } else if (level == Levels::kLastStory) {
        host.Wait(kWindowOpens);
        mover.Press(The<WishlistWindowUI>().exitButton->entity());
        host.Wait(kWindowOpens);
        // Back to the menu: a finger has the button for it in the corner.
        if (!mover.player.pointer.Back())
            mover.Press(Named("MenuButton"));
        OpenAddOnChapter();
    } else {
        AwaitRoom(Levels::NumberOf(host.Progress().currentLevel).value());
    }
    // Exactly one entry: a level that is missing from the save fails, and so does one that was
    // added twice.
    Require(std::ranges::count(host.Saved().OpenedLevels, level) == 1, "the save does not have the level as done");
    CheckLog();
}

void Playthrough::OpenAddOnChapter()
{
    mover.Press(MainMenuUI::Instance->dLCButton->entity());
    host.Wait(kWindowOpens);
    const std::vector<DLCChapterUI*> chapters = All<DLCChapterUI>();
    const auto chapter = std::ranges::find(chapters, Levels::Scene(Levels::kAddOn), &DLCChapterUI::DlcName);
    Require(chapter != chapters.end(), "the menu does not offer the add-on chapter");
    mover.Press((*chapter)->playButton->entity());
    AwaitRoom(Levels::kAddOn);
}

void Playthrough::AwaitRoom(int level)
{
    // Seeing the curtain first makes sure that the wait and the check of the scene concern the new
    // room, not the one still running.
    mover.Await([] { return LoadingCurtain::Instance->IsShown(); }, "the curtain");
    host.WaitForCurtain();
    Require(host.SceneName() == Levels::Scene(level), "came to " + host.SceneName());
}

void Playthrough::CheckLog() const
{
    if (!host.log.errors.empty())
        throw Stuck("the log says: " + host.log.errors.front());
    // Other warnings are let through; errors fail whatever they say.
    for (const std::string& warning : host.log.warnings)
        Require(!warning.starts_with("Translation not found"), warning);
}

} // namespace support
