/*
 * Runs the plant journal: it slides the book in and out, turns its pages, steps a gamepad
 * selection through the skins and answers questions about a single plant's entry. OnStart connects
 * the buttons and input, records the resting positions that the slides aim at, and leaves the book
 * closed. pageIndex picks the shown page, and plantPageIndex picks an entry on it, going back to
 * -1 whenever a page is entered or the book opens. Choosing and buying skins is left to the
 * JournalPlantUI entries, which are looked up afresh on each call rather than kept.
 */
#include "game/progression/journal/JournalUI.h"

#include "engine/input/Devices.h"
#include "engine/scene/Opacity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/progression/journal/JournalPlantUI.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

using engine::Ease;

// In the interface's units: far enough to leave any screen.
constexpr float kBookTravel = 1440;
constexpr float kDecorTravel = 1440;
constexpr float kOvershoot = 10;
constexpr float kSlideSeconds = 0.2F;
constexpr float kSettleSeconds = 0.1F;

} // namespace

void JournalUI::OnStart()
{
    InputManager::Instance->OnEscape.Subscribe(this, &JournalUI::HideJournal);
    InputManager::Instance->OnJournal.Subscribe(this, &JournalUI::Show);
    nextPageButton->OnClick.Subscribe(this, [this] { ChangePage(1); });
    previousPageButton->OnClick.Subscribe(this, [this] { ChangePage(-1); });
    closeButton->OnClick.Subscribe(this, &JournalUI::HideJournal);
    BindGamepad();

    // The resting places have to be read before HideJournal below starts to move these elements,
    // or later slides would aim at the wrong spots.
    journalPosition = journalTransform->LocalPosition();
    decorLeftPosition = decorLeftTransform->LocalPosition();
    decorRightPosition = decorRightTransform->LocalPosition();
    GoToPage(0);
    HideJournal();
}

void JournalUI::BindGamepad()
{
    auto& actions = playerInputActions.Journal;
    actions.LeftPage.OnPerformed.Subscribe(this, [this] { ChangePage(-1); });
    actions.RightPage.OnPerformed.Subscribe(this, [this] { ChangePage(1); });
    actions.LeftSkin.OnPerformed.Subscribe(this, [this] { StepThroughSkins(-1); });
    actions.RightSkin.OnPerformed.Subscribe(this, [this] { StepThroughSkins(1); });
    actions.BuySkin.OnPerformed.Subscribe(this, &JournalUI::BuySelectedSkin);
    actions.Quit.OnPerformed.Subscribe(this, [this] {
        engine::Devices::Get().UseUpPress();
        HideJournal();
    });
}

void JournalUI::Show()
{
    // A second call while the book is open does nothing, so the slide does not start over and
    // OnShow is not raised twice.
    if (std::exchange(isOpen, true))
        return;
    OnShow.Raise();
    UpdateJournal();
    entity().SetActive(true);
    plantPageIndex = -1;

    // Ends a closing slide that may still be running; its last step would otherwise make the
    // reopened book inactive.
    StopSliding();
    journalTransform->SetLocalPosition(journalPosition - engine::kUp * kBookTravel);
    // With a resting y of 0, the book starts at -1440, rises to 10 in 0.2 seconds and sinks back
    // to 0 in another 0.1. The dark background fades in over the same 0.3 seconds.
    Animate(*journalTransform)
        .LocalMoveYTo(journalPosition.y + kOvershoot, kSlideSeconds, Ease::OutSine)
        .LocalMoveYTo(journalPosition.y, kSettleSeconds, Ease::InOutSine);
    decorLeftTransform->SetLocalPosition(decorLeftPosition - engine::kRight * kDecorTravel);
    Animate(*decorLeftTransform).LocalMoveXTo(decorLeftPosition.x, kSlideSeconds, Ease::OutSine);
    decorRightTransform->SetLocalPosition(decorRightPosition + engine::kRight * kDecorTravel);
    Animate(*decorRightTransform).LocalMoveXTo(decorRightPosition.x, kSlideSeconds, Ease::OutSine);
    darkBG->GetOrAdd<engine::Opacity>().alpha = 0;
    Animate(*darkBG).FadeTo(1, kSlideSeconds + kSettleSeconds);
}

void JournalUI::HideJournal()
{
    // Also for a closed book, on every Escape: it slides away again out of sight and says so.
    isOpen = false;
    OnHide.Raise();
    StopSliding();
    // Measured from where the book is now, not from its resting place, so that closing it halfway
    // through its opening goes on without a jump. From 0 it lifts to 10, then drops to -1440.
    const float height = journalTransform->LocalPosition().y;
    Animate(*journalTransform)
        .LocalMoveYTo(height + kOvershoot, kSettleSeconds, Ease::InOutSine)
        .LocalMoveYTo(height - kBookTravel, kSlideSeconds, Ease::InSine)
        .Then([this] { entity().SetActive(false); });
    // The decor has fixed targets, unlike the book, so hiding twice leaves it in the same place.
    Animate(*decorLeftTransform).LocalMoveXTo(decorLeftPosition.x - kDecorTravel, kSlideSeconds, Ease::InSine);
    Animate(*decorRightTransform).LocalMoveXTo(decorRightPosition.x + kDecorTravel, kSlideSeconds, Ease::InSine);
    Animate(*darkBG).FadeTo(0, kSlideSeconds + kSettleSeconds);
}

void JournalUI::UpdateJournal() const
{
    for (JournalPlantUI* entry : entity().FindAllInChildren<JournalPlantUI>(engine::Search::IncludeInactive))
        entry->UpdateSkins();
}

void JournalUI::ChangePage(int increment)
{
    // The sound comes before the range check, so it is also heard at the first and last page,
    // where nothing turns.
    SoundManager::Instance->OnDiaryPageFlip();
    if (const int target = pageIndex + increment; target >= 0 && target < std::ssize(collectionPages))
        GoToPage(target);
}

void JournalUI::GoToPage(int newPageIndex)
{
    // Switches the old page off before the new one on, so that going to the page already shown, as
    // OnStart does, ends with it active. No other page is touched, and the caller keeps
    // newPageIndex in range, as ChangePage does.
    collectionPages[std::exchange(pageIndex, newPageIndex)]->SetActive(false);
    collectionPages[pageIndex]->SetActive(true);
    plantPageIndex = -1;
    previousPageButton->entity().SetActive(pageIndex > 0);
    nextPageButton->entity().SetActive(pageIndex + 1 < std::ssize(collectionPages));
}

JournalPlantUI* JournalUI::EntryOf(const ObjectSO& plant) const
{
    // Inactive entries count too, so a plant is found on whichever page it stands. Plants are
    // matched by address, so an equal copy of an ObjectSO would not be found.
    for (JournalPlantUI* entry : entity().FindAllInChildren<JournalPlantUI>(engine::Search::IncludeInactive))
        if (&entry->GetObjectSO() == &plant)
            return entry;
    return nullptr;
}

std::string JournalUI::GetTip(const ObjectSO& plant) const
{
    const JournalPlantUI* entry = EntryOf(plant);
    return entry ? entry->tip->text : "";
}

std::string JournalUI::GetPlantName(const ObjectSO& plant) const
{
    const JournalPlantUI* entry = EntryOf(plant);
    return entry ? entry->plantName->text : "";
}

std::vector<Ref<JournalPlantSkinUI>> JournalUI::GetSkins(const ObjectSO& plant) const
{
    const JournalPlantUI* entry = EntryOf(plant);
    return entry ? entry->skinsPerPlantList : std::vector<Ref<JournalPlantSkinUI>>();
}

std::vector<std::string> JournalUI::GetCollectedSkins(const ObjectSO& plant) const
{
    const JournalPlantUI* entry = EntryOf(plant);
    return entry ? entry->GetCollectedSkins() : std::vector<std::string>();
}

int JournalUI::GetDecorIndexByLevel(const std::string& sceneName)
{
    return Levels::NumberOf(sceneName).value_or(0);
}

std::vector<JournalPlantUI*> JournalUI::ShownEntries() const
{
    // plantPageIndex is a position in this list, so both have to refer to the same page.
    return collectionPages[pageIndex]->FindAllInChildren<JournalPlantUI>();
}

void JournalUI::StepThroughSkins(int step)
{
    // The current entry gets the step first; only when it has no further slot that way does the
    // selection pass to a neighbour.
    const std::vector<JournalPlantUI*> entries = ShownEntries();
    const auto count = static_cast<int>(entries.size());
    if (plantPageIndex >= 0 && entries[plantPageIndex]->ChooseSkin(step))
        return;
    // With two entries and nothing chosen, a step of 1 starts at entry 0 and a step of -1 at entry
    // 1. From entry 1 a further step of 1 gives 2, which is out of range, so plantPageIndex stays.
    // An empty page gives 0 or -1 and ends here too.
    const int next = plantPageIndex >= 0 ? plantPageIndex + step : step > 0 ? 0 : count - 1;
    if (next < 0 || next >= count)
        return;
    // Cleared first, so that ChooseSkin below starts the new entry at the end that the step comes
    // in from.
    for (JournalPlantUI* entry : entries)
        entry->DeactivateChoose();
    plantPageIndex = next;
    entries[next]->ChooseSkin(step);
}

void JournalUI::BuySelectedSkin() const
{
    // The same button clicks with the stick's pointer, which wins when it is on something.
    if (plantPageIndex >= 0 &&
        std::ranges::none_of(entity().FindAllInChildren<engine::Button>(), &engine::Button::IsHovered))
        ShownEntries()[plantPageIndex]->BuySkin();
}

void JournalUI::StopSliding() const
{
    // These are the four elements that Show and HideJournal animate. Another one animated there
    // belongs in this list too, or its old and new slides would run together.
    for (const Ref<Entity>& element : {journalTransform, decorLeftTransform, decorRightTransform, darkBG})
        engine::Tween::KillAllOf(*element);
}

} // namespace game
