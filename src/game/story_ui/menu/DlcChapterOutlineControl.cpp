/*
 * Keeps at most one card outlined through selectedCard, which is static and so shared by all the
 * cards.
 */
#include "game/story_ui/menu/DlcChapterOutlineControl.h"

#include "engine/ui/Button.h"

namespace game {

void DlcChapterOutlineControl::OnEnable()
{
    Deselect();
    button->OnClick.Subscribe(this, &DlcChapterOutlineControl::OnClick);
}

void DlcChapterOutlineControl::OnDisable()
{
    button->OnClick.Unsubscribe(this);
}

void DlcChapterOutlineControl::OnClick()
{
    if (selectedCard)
        selectedCard->Deselect();
    // A click on the selected card clears the selection, its outline having just been removed; a
    // click on another moves it there.
    selectedCard = selectedCard.Get() == this ? nullptr : this;
    if (selectedCard)
        Select();
}

void DlcChapterOutlineControl::ShowOutline(bool shown) const
{
    if (outline)
        outline->SetActive(shown);
}

} // namespace game
