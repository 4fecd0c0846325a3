/*
 * Drives a button that fills with the counted score and opens the way onward once the count
 * reaches the level's goal. A change of the total starts a count, whose steps redraw the fill
 * through UpdateButtonImage; the step that reaches levelScore sets hasActivated and plays the
 * celebration. After that, a falling total no longer alters the button. Clicks, the next-room
 * input and the end of a dialogue share one entry, OnNextLevelButtonAction. OnStart has to fetch
 * levelScore before LoadProgress compares a saved score with it.
 */
#include "game/progression/score/NextLevelButtonUI.h"

#include "engine/scene/Opacity.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceParticles.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/progression/score/Bounces.h"
#include "game/progression/score/RisingNote.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "game/story_ui/dialogue/DialogueManager.h"

namespace game {
namespace {

constexpr float kInactiveAlpha = 0.6F;
constexpr int kBurst = 12;

} // namespace

// Before the goal a press just plays the note with the count so far. OnStart also subscribes this
// to the end of a dialogue, so finishing the closing one runs the same checks again, and the
// summary is asked for once DialogsStart no longer holds true for its key.
void NextLevelButtonUI::OnNextLevelButtonAction()
{
    if (!TakesInput())
        return;
    if (!hasActivated) {
        infoCount->text = OutOf(currentScore.Value(), levelScore);
        info->Play();
        return;
    }
    const std::string endDialogue = Levels::DialogueKey(engine::Scene::Get().Name(), Levels::kEndDialogue);
    if (CurrentProgress().DialogsStart.ValueOr(endDialogue, false) && DialogueManager::Instance) {
        OnButtonClickForTutorial.Raise();
        DialogueManager::Instance->ShowNextDialogueWithID(Levels::kEndDialogue);
    } else {
        OnNextLevelButton.Raise();
    }
}

void NextLevelButtonUI::ForcedNextLevel()
{
    if (TakesInput())
        OnNextLevelButton.Raise();
}

void NextLevelButtonUI::LoadProgress(const PlayerProgress& progress)
{
    if (progress.CreativeMode)
        return;
    // Set does not run the step callback, so alpha and fill are brought up to date here, and a
    // room loaded at its goal skips LevelScoreReached. Were levelScore still 0, a saved score of 0
    // would already count as the goal.
    currentScore.Set(progress.RunningLevel().Score);
    hasActivated = currentScore.Value() >= levelScore;
    activeButtonCanvasGroup->alpha = hasActivated ? 1 : kInactiveAlpha;
    ShowFill();
}

void NextLevelButtonUI::OnPointerEnter(const engine::PointerEvent&)
{
    if (hasActivated)
        Rescale(*this, *scaleTransform, 1.15F, 0.35F);
}

void NextLevelButtonUI::OnPointerExit(const engine::PointerEvent&)
{
    // Back to full size first, so that the loop swings between 1 and 0.9 and not from the enlarged
    // size.
    if (hasActivated)
        Rescale(*this, *scaleTransform, 1, 0.01F).Then([this] { StartLoopingAnimation(); });
}

void NextLevelButtonUI::OnEnable()
{
    if (hasActivated)
        PlayParticles();
}

void NextLevelButtonUI::OnStart()
{
    levelScore = CollectionManager::Instance->GetScoreMax();
    activeButton->OnClick.Subscribe(this, &NextLevelButtonUI::OnNextLevelButtonAction);
    InputManager::Instance->OnNextRoom.Subscribe(this, &NextLevelButtonUI::OnNextLevelButtonAction);
    if (DialogueManager::Instance)
        DialogueManager::Instance->OnLastDialogueFinish.Subscribe(this, &NextLevelButtonUI::OnNextLevelButtonAction);
    TotalScoreCalculator::Instance->OnTotalScoreChanged.Subscribe(
        this, [this] { currentScore.CountTo(TotalScoreCalculator::Instance->totalScore); });
}

bool NextLevelButtonUI::TakesInput() const
{
    return IsActiveAndEnabled() && !InputManager::Instance->gamePause;
}

void NextLevelButtonUI::ShowFill() const
{
    // A goal of 0 would divide by zero, so the fill is then left as it is. 45 points of 60 fill
    // three quarters, and the clamp holds an overshoot at full.
    if (levelScore != 0)
        activeButtonImage->fill =
            engine::Clamp01(static_cast<float>(currentScore.Value()) / static_cast<float>(levelScore));
}

void NextLevelButtonUI::UpdateButtonImage()
{
    if (hasActivated)
        return;
    // Drawn before the goal is tested, so that the step that reaches it leaves the button full. A
    // count from 0 to 60 goes by twos, so a goal of 45 is met at 46.
    ShowFill();
    if (currentScore.Value() < levelScore)
        return;
    hasActivated = true;
    OnNextLevelButtonActivation.Raise();
    LevelScoreReached();
}

void NextLevelButtonUI::LevelScoreReached()
{
    // Not a step of the spring, which the pointer may cut short.
    Animate(activeButtonCanvasGroup->entity()).Wait(0.1F).FadeTo(1, 0.01F).Then([] {
        SoundManager::Instance->OnDing();
    });
    Spring(*this, *scaleTransform, [] {}).Then([this] { StartLoopingAnimation(); });
    PlayParticles();
}

void NextLevelButtonUI::PlayParticles() const
{
    for (const auto& particles : particleSystems)
        particles->Emit(kBurst);
}

void NextLevelButtonUI::StartLoopingAnimation()
{
    Animate(*scaleTransform).ScaleTo(0.9F, 1.5F, engine::Ease::InOutSine).Repeat(engine::Loop::BackAndForth);
}

} // namespace game
