#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/sound/AudioClipsRefsSO.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The scene's sound effects and haptic pulses. `entity.Add<SoundManager>()` is all that it needs.
class SoundManager final : public engine::Component {
public:
    static inline Ref<SoundManager> Instance;

    void OnButtonClick();
    void OnPlantPlaced();
    void OnTyping();
    void OnDing();
    void OnBoxOpen();
    void OnBoxTakeItem();
    void OnBoxDisappear();
    void OnRecievePoints();
    void OnCoinsNotEnough();
    void OnCardDraw();
    void OnDiaryPageFlip();
    void OnObjectTurnOn();
    void OnObjectTurnOff();
    /// A short rumble of the gamepad.
    void Vibro();

    /// Unmuting goes back to full volume, not to the one before.
    void MuteSounds(bool muted) { volume = muted ? 0 : 1; }
    void ChangeVolume(float v) { volume = v; }

    float volume = 1;
    float volumeMultiplier = 1.5F;

private:
    void OnCreate() override;
    /// Listens to the carry controller, the task script and the pets, where the scene has them.
    void OnStart() override;

    void PlayOn(Event<>& event, const AudioClipsRefsSO::Clips& clips, float factor);
    void Play(const AudioClipsRefsSO::Clips& clips, float factor);

    const AudioClipsRefsSO& audioClipsRefsSO = AudioClipsRefsSO::Load();
    Ref<engine::AudioSource> source;
};

} // namespace game
