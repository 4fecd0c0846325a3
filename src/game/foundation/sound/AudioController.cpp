/*
 * Mutes music at its audio source, but sounds through the volume that SoundManager keeps, which
 * Ambience follows too.
 */
#include "game/foundation/sound/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

void AudioController::MuteMusic(bool muted)
{
    musicManager->Get<engine::AudioSource>().SetMuted(muted);
}

void AudioController::MuteSound(bool muted)
{
    SoundManager::Instance->MuteSounds(muted);
}

} // namespace game
