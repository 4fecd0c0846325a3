#include "engine/render/gl/Driver.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <initializer_list>
#include <malloc.h>
#include <string_view>

namespace engine::gl {

void ShareOneHeap()
{
    // A heap of its own for each thread that allocates, as the C library gives them, keeps what each has freed apart
    // from the others: what the software driver's painting threads and the sound's threads have freed would stand
    // beside the drawing's own, some megabytes each. Nearly all allocation happens on the main thread, so they have
    // little to wait for; the threads keep their own caches of small blocks.
    mallopt(M_ARENA_MAX, 1);
}

bool IsSoftwareDriver()
{
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "Software"},
                               [&](std::string_view name) { return driver.find(name) != std::string_view::npos; });
}

bool CopiesImages()
{
    return epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image");
}

} // namespace engine::gl
