#pragma once

#include "game/foundation/save/PlayerProgress.h"

#include <optional>
#include <string_view>

namespace engine {
class Json;
}

namespace game {

/// The save file's text: compact, every field, always in the same order.
std::string ProgressToJson(const PlayerProgress& progress);

/// Nothing for the text "null". Unknown members are ignored; missing and null ones keep their defaults. Throws for a
/// text that is not JSON or has a member of the wrong type, naming it `name`.
std::optional<PlayerProgress> ProgressFromJson(std::string_view text, const std::string& name);

} // namespace game
