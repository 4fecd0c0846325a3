/*
 * Sorts the models into contact sheets by family and saves each sheet the album wants.
 */
#include "engine/model/Models.h"
#include "gallery/ContactSheet.h"
#include "gallery/Gallery.h"
#include "support/TestHost.h"

namespace {

using namespace engine;

const gallery::Page kModels("models", [](const gallery::Album& album) {
    const support::TestHost host(support::Drawing::On);
    // A family's sheet is made when its first model turns up and found again afterwards, so the
    // names need not come grouped by family.
    std::map<std::string, gallery::ContactSheet> sheets;
    for (const std::string& name : Models::Names())
        if (const std::string sheet = "models-" + Models::FamilyOf(name); album.Wants(sheet))
            sheets.try_emplace(sheet, 9, Framing{.size = Int2(200)}).first->second.Add(name, Models::Get(name));
    for (const auto& [name, sheet] : sheets)
        album.Save(name, sheet.Compose());
});

} // namespace
