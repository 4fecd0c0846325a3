/*
 * Opens the journal on a click and draws the eye with a pulse when the player's progress asks for
 * it.
 */
#include "game/progression/journal/JournalButtonUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/InterfaceParticles.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/progression/journal/JournalUI.h"
#include "game/room/carry/MovementSystem.h"

namespace game {

void JournalButtonUI::OnStart()
{
    entity().Get<engine::Button>().OnClick.Subscribe(this, &JournalButtonUI::OnClick);
    if (MovementSystem::Instance)
        MovementSystem::Instance->UnavailableWhileCarrying(entity().Get<engine::Button>());
    if (CurrentProgress().IsShowJournal)
        AnimationStart();
}

void JournalButtonUI::AnimationStart()
{
    constexpr int kSparks = 3;
    loopingAnimation = Animate(entity())
                           .ScaleTo(1.2F, 1, engine::Ease::InOutSine)
                           .Then([this] { particles->Emit(kSparks); })
                           .Repeat(engine::Loop::BackAndForth);
    // Cleared as soon as the pulse starts, not at the click, so a later start of the button does
    // not pulse again unless the flag is set anew.
    CurrentProgress().IsShowJournal = false;
}

void JournalButtonUI::OnClick()
{
    // While something is being moved the click does nothing: no event is raised and the pulse goes
    // on.
    if (MovementSystem::Instance->isMoving)
        return;
    OnFirstJournalButtonClick.Raise();
    journalUI->Show();
    // The pulse stops where it stands; the sparks already out fade on their own.
    loopingAnimation.Kill();
}

} // namespace game
