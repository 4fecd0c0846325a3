#pragma once

namespace engine::gl {

/// Whether the current context draws on the processor rather than a graphics card.
bool IsSoftwareDriver();

} // namespace engine::gl
