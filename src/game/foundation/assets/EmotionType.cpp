/*
 * Turns a name in a content file into a mood by way of one table.
 */
#include "game/foundation/assets/EmotionType.h"

#include "engine/core/Json.h"

namespace game {

EmotionType ReadEmotionType(const engine::Json& name)
{
    using enum EmotionType;
    // The table is kept by hand beside the enum: a mood added there but not here still compiles,
    // yet content files could not name it. Changing a text here breaks the files that use it.
    return name.AsOneOf<EmotionType>({{"idle", idle},
                                      {"smiling", smiling},
                                      {"happy", happy},
                                      {"shy", shy},
                                      {"ashamed", ashamed},
                                      {"annoyed", annoyed},
                                      {"wink", wink},
                                      {"sad", sad},
                                      {"sad_smile", sad_smile},
                                      {"worried", worried},
                                      {"happy_happy", happy_happy},
                                      {"shocked_happy", shocked_happy},
                                      {"tears", tears},
                                      {"shocked", shocked}});
}

} // namespace game
