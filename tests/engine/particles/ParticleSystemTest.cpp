/*
 * Checks when particles appear, how long they last and where they are drawn, by playing a system
 * on a test host and letting time pass. Playing and emitting are separate states: a stopped system
 * counts as playing until its last particle is gone, while a paused one keeps its particles as
 * they are.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ParticleSystem, PausesClearsResumesAndLetsItsParticlesLiveOutAStop)
{
    support::TestHost host;
    auto& mist = host.Root().AddChild("mist").Add<ParticleSystem>(ParticleStyle{.loops = true, .rate = 10});
    host.Wait(1);
    EXPECT_EQ(mist.ParticleCount(), 0);

    mist.Play();
    host.Wait(3);
    mist.Pause();
    host.Wait(3);
    // At 10 particles per unit of time, a steady count near 10 means that each lives for about one
    // unit. The wait after the pause would empty the system if particles still aged.
    EXPECT_NEAR(mist.ParticleCount(), 10, 1);
    mist.Clear();
    host.Wait(1);
    EXPECT_EQ(mist.ParticleCount(), 0);

    mist.Play();
    host.Wait(0.5F);
    mist.Stop();
    EXPECT_TRUE(mist.IsPlaying());
    // Slightly longer than one particle's life, so even one emitted just before the stop has
    // ended.
    host.Wait(1.1F);
    EXPECT_FALSE(mist.IsPlaying());
}

TEST(ParticleSystem, ABurstEndsByItselfAndCanBePlayedAgain)
{
    support::TestHost host;
    auto& dust = host.Root().AddChild("dust").Add<ParticleSystem>(ParticleStyle::Dust());
    for (int round = 0; round < 2; ++round) {
        dust.Play();
        // The burst is there at once, before the host takes a step.
        EXPECT_EQ(dust.ParticleCount(), dust.style.burst);
        EXPECT_TRUE(host.WaitUntil([&] { return !dust.IsPlaying(); }, 2));
    }
}

TEST(ParticleSystem, ParticlesThatFollowTheirEntityMoveWithItAndTheOthersStayBehind)
{
    support::TestHost host;
    for (const bool follows : {false, true}) {
        Entity& source = host.Root().AddChild("source");
        auto& mist = source.Add<ParticleSystem>(ParticleStyle{.loops = true, .rate = 10, .followsEntity = follows});
        mist.Play();
        host.Wait(0.5F);
        mist.Pause();
        // The jump of 40 comes while paused, so no new particle starts at the new place. Sprites
        // then lie near 0 or near 40, and 20 parts the two.
        source.SetPosition({40, 0, 0});
        DrawList list;
        mist.AddTo(list);
        ASSERT_FALSE(list.sprites.empty());
        for (const DrawList::Sprite& sprite : list.sprites)
            EXPECT_EQ(sprite.position.x > 20, follows);
        source.Destroy();
        host.Wait(0);
    }
}

} // namespace
} // namespace engine
