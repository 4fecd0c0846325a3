/*
 * Checks that the shaders are split among helpers without gaps or overlaps, and that drawing with
 * the full set leaves no GL error.
 */
#include "engine/render/pipeline/WarmUp.h"

#include "engine/render/gl/OffscreenContext.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Covers the whole enumeration only while OverlaidStretch is its last value and the values run on
// from 0.
constexpr int kShaders = int(Shader::OverlaidStretch) + 1;

TEST(WarmUp, DealsEveryShaderToExactlyOneHelper)
{
    for (int parts = 1; parts <= 6; ++parts) {
        SCOPED_TRACE(parts);
        // A multiset keeps duplicates, so a shader dealt to two parts shows up in both the size
        // and its own count.
        std::multiset<Shader> dealt;
        int interfaces = 0;
        for (int part = 0; part < parts; ++part) {
            const WarmUpShare share = ShareOf(part, parts);
            EXPECT_FALSE(share.shaders.empty());
            dealt.insert(share.shaders.begin(), share.shaders.end());
            interfaces += share.interface;
        }
        EXPECT_EQ(interfaces, 1);
        ASSERT_EQ(int(dealt.size()), kShaders);
        for (int shader = 0; shader < kShaders; ++shader)
            EXPECT_EQ(dealt.count(Shader(shader)), 1U) << shader;
    }
}

TEST(WarmUp, DrawsWithEveryShaderOnAWindowWithoutAnError)
{
    const gl::OffscreenContext context;
    std::set<Shader> all;
    for (int shader = 0; shader < kShaders; ++shader)
        all.insert(Shader(shader));
    DrawWarmUpPictures(all, true);
    context.Finish();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
} // namespace engine
