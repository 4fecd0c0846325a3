#pragma once

namespace engine::gl {

/// Has every thread allocate from one heap. Called before any thread is started, the driver's painting threads
/// among them, which start with the first context.
void ShareOneHeap();
/// Whether the current context draws on the processor rather than a graphics card.
bool IsSoftwareDriver();
/// Whether the current context copies texels from one texture to another itself: OpenGL 4.3, or its extension.
bool CopiesImages();

} // namespace engine::gl
