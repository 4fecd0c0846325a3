/*
 * Splits the plants into sheets of six kinds and draws each variant with its plant's name and
 * rarity as the label. A sheet the filter leaves out is skipped before any pixels are fetched.
 */
#include "gallery/ContactSheet.h"
#include "gallery/Gallery.h"
#include "game/foundation/assets/Assets.h"
#include "support/TestHost.h"

#include <array>

namespace {

constexpr std::size_t kKindsToASheet = 6;
constexpr int kColumns = 6;
// Indexed by rareLevel through at(), so a level outside 0 to 2 throws.
constexpr std::array kRarities{"common", "uncommon", "rare"};

/// Every skin, as cards and the journal show it.
const gallery::Page kPlants("plants", [](const gallery::Album& album) {
    const support::TestHost host(support::Drawing::On);
    const engine::Framing framing{.size = engine::Int2(384)};
    const auto& plants = game::Assets::Plants();
    for (std::size_t first = 0; first < plants.size(); first += kKindsToASheet) {
        // Sheets count from 1: with 14 plants, first is 0, 6 and 12, giving plants-1 to plants-3,
        // the last with two kinds.
        const std::string name = "plants-" + std::to_string(first / kKindsToASheet + 1);
        if (!album.Wants(name))
            continue;
        gallery::ContactSheet sheet(kColumns, framing);
        for (std::size_t i = first; i < std::min(first + kKindsToASheet, plants.size()); ++i)
            for (const game::Variant& skin : plants[i].variantsList)
                sheet.Add(std::string(ToString(plants[i].objectName)) + ", " +
                              kRarities.at(std::size_t(skin.rareLevel)),
                          *skin.variantSprite.Pixels(framing.size));
        album.Save(name, sheet.Compose());
    }
});

} // namespace
