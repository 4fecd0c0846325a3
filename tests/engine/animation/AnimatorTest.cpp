/*
 * Drives an animator through a small chest graph on a test host and reads the result from the
 * height of the lid. Parameters choose the transitions, waiting advances blends and clips, and a
 * state's movement is added to the lid's rest pose. The fixture builds a new chest for each test,
 * so no state carries over.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Content.h"
#include "engine/core/ContentError.h"
#include "engine/core/Json.h"
#include "engine/scene/Entity.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* kChest = R"({
    "parameters": {"Open": "bool", "Knock": "trigger"},
    "states": {
        "Shut": {},
        "Opened": {"parts": {"lid": {"move": [0, 2, 0]}}},
        "Hop": {"base": "Opened", "cues": {"Top": 0.5},
                "parts": {"lid": {"move": [[0, 0, 0, 0], [0.5, 0, 1, 0], [1, 0, 0, 0]]}}}},
    "transitions": [
        {"from": ["Shut"], "to": "Opened", "when": {"Open": true}, "blend": 1},
        {"from": ["Opened"], "to": "Hop", "when": {"Knock": true}},
        {"from": ["Hop"], "to": "Opened", "atEnd": true}]})";

struct AnimatorTest : testing::Test {
    // The body runs after the members are built, so the animator already exists when the lid is
    // raised to its rest height of 10.
    AnimatorTest() { lid.SetLocalPosition({0, 10, 0}); }

    support::TestHost host;
    Entity& chest = host.Root().AddChild("chest");
    Entity& lid = chest.AddChild("lid");
    Animator& animator = chest.Add<Animator>(AnimatorGraph::Read(Json::Parse(kChest, "chest")));
};

TEST_F(AnimatorTest, BlendsFromTheRestPoseAndUsesATriggerOnce)
{
    int cues = 0;
    animator.OnCue.Subscribe(&chest, [&] { ++cues; });
    animator.SetBool("Open", true);
    host.Wait(0.5F);
    // Halfway through the blend of one second: 10 plus half of the 2 that Opened adds.
    EXPECT_NEAR(lid.Position().y, 11, 0.01);
    host.Wait(1);
    animator.SetTrigger("Knock");
    host.Wait(0.5F);
    // Hop builds on Opened, so at its top the lid is at 10 + 2 + 1.
    EXPECT_NEAR(lid.Position().y, 13, 0.01);
    host.Wait(3);
    EXPECT_EQ(animator.StateName(), "Opened");
    EXPECT_EQ(cues, 1);
}

TEST_F(AnimatorTest, ACloneMovesItsOwnPartsFromTheSameRestPose)
{
    animator.Play("Opened");
    host.Step();
    Entity& copy = chest.Spawn();
    copy.Get<Animator>().Play("Shut");
    host.Step();
    EXPECT_FLOAT_EQ(lid.Position().y, 12);
    // The copy was spawned from an opened chest, yet its rest height is 10 and not 12.
    EXPECT_FLOAT_EQ(copy.Child(0).Position().y, 10);
}

TEST_F(AnimatorTest, WrongNamesAreErrorsAndTheShippedGraphsHaveNone)
{
    // Names are matched with their case: the graph declares Open.
    EXPECT_THROW(animator.SetBool("open", true), std::invalid_argument);
    EXPECT_THROW(AnimatorGraph::Read(Json::Parse(R"({"states": {"A": {"base": "B"}}})", "bad")), ContentError);
    for (const std::string& file : Content::List("animators", ".json"))
        EXPECT_NO_THROW(AnimatorGraph::Read(Json::Load(file))) << file;
}

} // namespace
} // namespace engine
