/*
 * Builds a background clip from its JSON recipe and plays it on the entity's own audio source,
 * matching the volume to the sound setting on each late update.
 */
#include "game/foundation/sound/Ambience.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

Ambience::Ambience(const std::string& name)
{
    const auto file = engine::Json::Load("sound/ambience/" + name + ".json");
    clip = engine::AudioClip::FromRecipe(name, file).at(0);
    file.RejectUnreadKeys();
}

void Ambience::OnEnable()
{
    source = entity().GetOrAdd<engine::AudioSource>();
    // Silent until the saved settings have been applied.
    source->SetVolume(0);
    source->Play(clip);
}

void Ambience::OnLateUpdate()
{
    // The sound volume merely switches this on or off: at 0.5 the ambience still plays at its own
    // 0.2.
    source->SetVolume(SoundManager::Instance->volume > 0 ? volume : 0);
}

} // namespace game
