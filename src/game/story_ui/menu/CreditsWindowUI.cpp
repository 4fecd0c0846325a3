/*
 * Rolls the credits from the top at each opening. The step is a share of the scroll range times
 * the frame's duration, so the pace does not depend on the frame rate.
 */
#include "game/story_ui/menu/CreditsWindowUI.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"
#include "game/story_ui/menu/MainMenuUI.h"

namespace game {

namespace {

// Shares of the whole roll in a second.
constexpr float kSpeed = 0.02F;
// Covers the whole roll in 10 seconds, against 50 at the slower speed.
constexpr float kFastSpeed = 0.1F;

} // namespace

CreditsWindowUI::CreditsWindowUI() : MenuWindow(&MainMenuUI::OnCreditsButton, GamepadBack::Ignored) {}

void CreditsWindowUI::OnOpening()
{
    scrollbar->SetOffset(0);
    pointerDown = false;
}

void CreditsWindowUI::OnUpdate()
{
    if (isAutoScroll)
        scrollbar->SetOffset(scrollbar->Offset() +
                             scrollbar->Range() * (pointerDown ? kFastSpeed : kSpeed) * engine::Time::Delta());
}

} // namespace game
