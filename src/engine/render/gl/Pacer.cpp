#include "engine/render/gl/Pacer.h"

#include "engine/render/gl/Driver.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace engine::gl {

namespace {

/// Longer than any flush takes to paint. If it passes all the same, drawing goes on: the driver keeps the order.
constexpr std::uint64_t kLongestWaitNanoseconds = 2'000'000'000;

} // namespace

Pacer::Pacer() : waits(IsSoftwareDriver()) {}

Pacer::~Pacer()
{
    if (painting)
        glDeleteSync(static_cast<GLsync>(painting));
}

void Pacer::Drawn(int triangles)
{
    unflushed += triangles;
    if (unflushed <= kTrianglesPerFlush)
        return;
    unflushed = 0;
    const GLsync next = waits ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
    glFlush();
    if (painting) {
        glClientWaitSync(static_cast<GLsync>(painting), 0, kLongestWaitNanoseconds);
        glDeleteSync(static_cast<GLsync>(painting));
    }
    painting = next;
}

} // namespace engine::gl
