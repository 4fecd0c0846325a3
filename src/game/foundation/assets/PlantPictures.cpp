/*
 * Builds the pictures as closures that run when a sprite's image is needed: the potted one renders
 * the plant in a grower's pot, and the grey one is derived from the pixels of the colour picture.
 * Both rely on kPictureSize, since the grey picture is made only from a colour picture of exactly
 * that width.
 */
#include "game/foundation/assets/PlantPictures.h"

#include "engine/model/Models.h"
#include "engine/render/Pictures.h"

namespace game {
namespace {

constexpr int kPictureSize = 384;
constexpr float kPicturePitch = 24;

const char* GrowersPot(PlantSize size)
{
    return size == PlantSize::Big      ? "pot_grower_large"
           : size == PlantSize::Middle ? "pot_grower_medium"
                                       : "pot_grower_small";
}

} // namespace

engine::Sprite PottedPicture(ModelTemplate plant, PlantSize size)
{
    return engine::Sprite::Lazy([plant = std::move(plant), size] {
        engine::Model potted = engine::Models::Get(GrowersPot(size));
        // Copied out, because adding a part below may move the others in memory. The pot must have
        // an anchor.
        const engine::Vec3 soil = engine::Models::FindPart(potted, "anchor")->position;
        potted.parts.emplace_back(plant.Get()).position = soil;
        const engine::Framing framing{.size = engine::Int2(kPictureSize), .pitch = kPicturePitch, .margin = 0.03F};
        return std::make_shared<const engine::Image>(engine::RenderModel(potted, framing));
    });
}

engine::Sprite GreyPicture(engine::Sprite picture)
{
    return engine::Sprite::Lazy([picture = std::move(picture)]() -> std::shared_ptr<const engine::Image> {
        // Until the colour picture has been made whole again, if it was kept smaller.
        const auto colour = picture.Pixels(engine::Int2(kPictureSize));
        return colour && colour->width == kPictureSize ? std::make_shared<const engine::Image>(engine::Greyed(*colour))
                                                       : nullptr;
    });
}

} // namespace game
