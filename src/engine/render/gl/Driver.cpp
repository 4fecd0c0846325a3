#include "engine/render/gl/Driver.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace engine::gl {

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
