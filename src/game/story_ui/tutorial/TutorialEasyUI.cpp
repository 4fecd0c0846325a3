/*
 * Turns the pages of the help text. Both buttons and the start go through ShowPage, which keeps
 * the index in range, switches one page on and greys the button that has nowhere to go.
 */
#include "game/story_ui/tutorial/TutorialEasyUI.h"

#include "engine/ui/Button.h"

#include <algorithm>

namespace game {

void TutorialEasyUI::OnStart()
{
    buttonNext->OnClick.Subscribe(this, &TutorialEasyUI::NextTutorial);
    buttonPrevious->OnClick.Subscribe(this, &TutorialEasyUI::PreviousTutorial);
    ShowPage(0);
    Hide();
}

void TutorialEasyUI::ShowPage(int index)
{
    // With three pages the last is 2, so a request for page 3 stays on 2 and for -1 on 0.
    const int last = static_cast<int>(tutorialTextsList.size()) - 1;
    currentIndex = std::clamp(index, 0, last);
    for (int page = 0; page <= last; ++page)
        tutorialTextsList[page]->SetActive(page == currentIndex);
    buttonPrevious->interactable = currentIndex > 0;
    buttonNext->interactable = currentIndex < last;
}

} // namespace game
