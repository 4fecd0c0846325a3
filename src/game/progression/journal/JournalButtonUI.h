#pragma once

#include "engine/tween/Tween.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class InterfaceParticles;
} // namespace engine

namespace game {

class JournalUI;

/// Opens the journal. It pulses and sparkles in the first room after the tutorial's, until it is first clicked.
class JournalButtonUI final : public engine::Component {
public:
    Ref<JournalUI> journalUI;
    Ref<engine::InterfaceParticles> particles;

    /// Raised at every opening click.
    Event<> OnFirstJournalButtonClick;

    void AnimationStart();
    void OnClick();

private:
    void OnStart() override;

    engine::Tween loopingAnimation;
};

} // namespace game
