/*
 * Turns JSON into clips, one for each pitch of a sound recipe or a single one for a music score,
 * without making any sound yet.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Score.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Json.h"

namespace engine {

std::vector<AudioClip> AudioClip::FromRecipe(const std::string& name, const Json& json)
{
    SoundRecipe recipe = SoundRecipe::Read(json);
    std::vector<AudioClip> clips;
    for (const float pitch : json.Has("variants") ? json["variants"].AsList<float>() : std::vector{1.0F}) {
        if (pitch <= 0)
            json["variants"].Fail("a pitch must be above 0");
        recipe.pitch = pitch;
        // Gives each variant its own seed: a recipe read with seed 5 yields 6, then 7. The clip
        // below gets a copy of the recipe, so later rounds leave it alone.
        ++recipe.seed;
        clips.push_back({name, recipe.seconds, std::make_shared<SoundRecipe>(recipe)});
    }
    return clips;
}

AudioClip AudioClip::FromScore(const std::string& name)
{
    const auto score = std::make_shared<Score>(Score::Read(Json::Load("music/" + name + ".json")));
    return {.name = name, .seconds = score->seconds, .score = score};
}

} // namespace engine
