#include "game/foundation/assets/PlantPictures.h"

#include "engine/model/Models.h"
#include "engine/render/Pictures.h"
#include "game/foundation/assets/Assets.h"

namespace game {
namespace {

constexpr int kPictureSize = 384;
constexpr float kPicturePitch = 24;

} // namespace

engine::Sprite PottedPicture(ModelTemplate plant, PlantSize size, std::uint32_t potChoice)
{
    return engine::Sprite::Lazy([plant = std::move(plant), size, potChoice] {
        const auto& pots = Assets::Pots().FloorPots(size);
        engine::Model potted = pots[potChoice % pots.size()].Get();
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
