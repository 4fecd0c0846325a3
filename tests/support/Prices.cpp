/*
 * Finds the plant for a GUID, then its variant with exactly that GUID; failing either, the price
 * is 0.
 */
#include "support/Prices.h"

#include "game/foundation/assets/Assets.h"

namespace support {

int ListedPrice(const std::string& skin)
{
    if (const game::ObjectSO* plant = game::Assets::FindPlant(skin))
        for (const game::Variant& variant : plant->variantsList)
            if (variant.GUID == skin)
                return variant.price;
    return 0;
}

} // namespace support
