#pragma once

#include <string>

namespace support {

/// What the plant files ask for a skin, whatever the game makes of it; nothing for the GUID of a plant without skins.
int ListedPrice(const std::string& skin);

} // namespace support
