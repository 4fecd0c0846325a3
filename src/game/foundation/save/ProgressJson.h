#pragma once

#include "game/foundation/save/PlayerProgress.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace game {

/// The save file's text: compact, every field, always in the same order.
std::string ProgressToJson(const PlayerProgress& progress);

/// Nothing for the text "null". Unknown members are ignored; missing and null ones keep their defaults, and `missing`
/// gets the names of those of the root. Throws for a text that is not strict JSON or has a member of the wrong type,
/// naming it `name`.
std::optional<PlayerProgress> ProgressFromJson(std::string_view text, const std::string& name,
                                               std::vector<std::string>* missing = nullptr);

} // namespace game
