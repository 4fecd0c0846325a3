#pragma once

namespace engine::gl {

/// Whether the current context draws on the processor rather than a graphics card.
bool IsSoftwareDriver();
/// Whether the current context copies texels from one texture to another itself: OpenGL 4.3, or its extension.
bool CopiesImages();

} // namespace engine::gl
