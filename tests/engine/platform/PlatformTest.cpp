/*
 * Checks through the test host's platform that just the plain web address among eight strings is
 * opened, and that asking twice to close calls the save handler once and leaves the platform
 * quitting. The last two strings start like web addresses but hold a space or a line break, so
 * looking at the start alone would let them pass.
 */
#include "engine/scene/Entity.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlatformTest, OnlyWebAddressesAreOpened)
{
    support::TestHost host;
    for (const char* address : {"https://example.org/a?b=c", "file:///etc/passwd", "javascript:alert(1)", "--help",
                                "/bin/sh", "", "https://example.org/ --flag", "http://example.org/\nmore"})
        Platform::Get().OpenLink(address);
    EXPECT_EQ(host.platform.openedLinks, std::vector<std::string>{"https://example.org/a?b=c"});
}

TEST(PlatformTest, ClosingTheWindowGivesOneChanceToSave)
{
    support::TestHost host;
    int saves = 0;
    host.platform.OnCloseRequested.Subscribe(&host.Root(), [&] { ++saves; });
    host.platform.RequestClose();
    host.platform.RequestClose();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(host.platform.IsQuitting());
}

} // namespace
} // namespace engine
