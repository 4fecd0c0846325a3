#include "engine/render/gl/Program.h"

#include "engine/render/gl/OffscreenContext.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace engine::gl {
namespace {

double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// The first compile loads the driver's library of built-in functions, which is several megabytes.
TEST(Program, LeavesNoCompilerInMemoryOnceLinked)
{
    const OffscreenContext context;
    const double before = HeapMegabytes();
    {
        const Program program(
            "layout(location = 0) in vec2 aCorner;\nvoid main() { gl_Position = vec4(aCorner, 0, 1); }",
            "out vec4 colour;\nvoid main() { colour = vec4(1); }");
        program.Use();
    }
    EXPECT_LT(HeapMegabytes() - before, 2);
}

} // namespace
} // namespace engine::gl
