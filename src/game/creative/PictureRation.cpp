/*
 * Wraps a sprite in a lazy one that adds up the seconds spent on rendering and, past the frame's
 * allowance, returns null until OnUpdate resets the sum.
 */
#include "game/creative/PictureRation.h"

#include <chrono>

namespace game {

namespace {

constexpr float kSecondsAFrame = 0.004F;

} // namespace

engine::Sprite PictureRation::Gradual(engine::Sprite sprite)
{
    return engine::Sprite::Lazy([sprite = std::move(sprite)]() -> std::shared_ptr<const engine::Image> {
        // Tested only beforehand: at 0.003 spent, a picture that takes 0.010 is still finished,
        // and the next one waits.
        if (Instance->spentSeconds > kSecondsAFrame)
            return nullptr;
        const auto start = std::chrono::steady_clock::now();
        auto image = sprite.Pixels({});
        Instance->spentSeconds += std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
        return image;
    });
}

} // namespace game
