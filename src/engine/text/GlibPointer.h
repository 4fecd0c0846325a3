#pragma once

#include <glib-object.h>

#include <memory>

namespace engine {

struct GlibRelease {
    void operator()(void* object) const { g_object_unref(object); }
};

/// Owns one reference to a Pango or librsvg object. Private to the engine.
template <typename T>
using GlibPointer = std::unique_ptr<T, GlibRelease>;

} // namespace engine
