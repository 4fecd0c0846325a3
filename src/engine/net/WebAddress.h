#pragma once

#include <string_view>

namespace engine {

/// An http or https address, whatever the case of its scheme, with a host after the two slashes and no blank or
/// control character anywhere: the only kind the game opens in a browser or fetches.
bool IsWebAddress(std::string_view address);

} // namespace engine
