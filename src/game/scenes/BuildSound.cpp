/*
 * Builds the sound branch of a scene: one entity for effects and mute switches, with the music and
 * background sounds as its children.
 */
#include "game/scenes/BuildSound.h"

#include "game/foundation/sound/Ambience.h"
#include "game/foundation/sound/AudioController.h"
#include "game/foundation/sound/MusicManager.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

void BuildSound(Entity& root, const std::vector<std::string>& ambiences)
{
    Entity& sound = root.AddChild("Sound");
    sound.Add<SoundManager>();
    Entity& music = sound.AddChild("Music");
    music.Add<MusicManager>();
    // The controller refers to the music entity, so that is made first.
    sound.Add<AudioController>().musicManager = music;
    for (const std::string& name : ambiences)
        sound.AddChild(name).Add<Ambience>(name);
}

} // namespace game
