#pragma once

#include "engine/scene/Opacity.h"
#include "engine/tween/Tween.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// Covers the screen while a room loads, shows the room's act picture, fades, and hands the room to the player.
class LoadingCurtain final : public engine::Component {
public:
    static inline Ref<LoadingCurtain> Instance;

    Ref<engine::Opacity> StartLoadCurtain;
    /// The halves of the frame round the picture, which slide in from the right and from the left.
    Ref<engine::Opacity> FinishLoadCurtain;
    Ref<engine::Opacity> FinishLoadCurtain2;
    /// By act.
    std::vector<Ref<engine::Opacity>> ActDrops;

    /// Before the load. It cancels a sequence that is still running.
    void Show(const std::string& scene);
    /// Once the room is ready: plays the sequence, which takes about three seconds once the room has been drawn whole.
    void Hide();
    /// From Show until the sequence is over.
    bool IsShown() const { return shown; }

private:
    void OnCreate() override;

    /// Slides the drapes in once the room has been drawn whole behind the still cover.
    engine::Routine SlideWhenDrawn();
    engine::Routine WaitForDrop();
    engine::Routine HideActDrop();
    /// Stops everything, and leaves the panels hidden and ready for the next time.
    void PutAway();
    void OpenRoom() const;
    /// Whether the room's opening conversation, if it is still owed, starts as the curtain goes.
    bool OffersConversation() const;

    std::string sceneName;
    int currentAct = 0;
    bool shown = false;
};

} // namespace game
