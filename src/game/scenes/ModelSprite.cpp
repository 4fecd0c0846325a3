/*
 * Makes a sprite whose square picture is rendered on demand; the lambda holds copies, since it
 * runs after ModelSprite has returned.
 */
#include "game/scenes/ModelSprite.h"

#include "engine/model/Models.h"
#include "engine/render/Pictures.h"

namespace game {

engine::Sprite ModelSprite(const engine::Json& reference, int size)
{
    return engine::Sprite::Lazy([reference, size] {
        return std::make_shared<const engine::Image>(
            engine::RenderModel(engine::Models::Get(reference), {.size = engine::Int2(size)}));
    });
}

} // namespace game
