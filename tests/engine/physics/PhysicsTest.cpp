/*
 * Checks rays, casts, overlaps, falling bodies and trigger contacts against boxes placed around a
 * floor whose top is at height 0. Queries are asked directly after entities are moved or switched
 * off, without a step between, so they must read current poses. Contacts are instead gathered as
 * the host steps, or by a direct call to ReportContacts, and a listener writes them down as text
 * so that their order can be compared.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Entity.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Layer kGround{1};
constexpr Layer kThing{2};
constexpr Layer kZone{3};

struct ContactLog final : Component, ITriggerListener {
    void OnContactBegin(Collider& other) override { text += "+" + other.entity().name; }
    void OnContactStay(Collider&) override { ++stays; }
    // The reference is empty when the other collider has been destroyed before the end is
    // reported, hence the question mark.
    void OnContactEnd(const Ref<Collider>& other) override { text += "-" + (other ? other->entity().name : "?"); }

    std::string text;
    int stays = 0;
};

struct PhysicsTest : testing::Test {
    Entity& AddBox(const std::string& name, Layer layer, Vec3 center, Vec3 half, Collider::Kind kind = Collider::Body)
    {
        Entity& entity = host.Root().AddChild(name);
        entity.layer = layer;
        entity.SetPosition(center);
        entity.Add<Collider>(Solid::Box(Vec3(0), half), kind);
        return entity;
    }

    support::TestHost host;
    Physics& physics = Physics::Get();
    // Must come after the host, since members are initialised in this order and AddBox uses the
    // host's root.
    Entity& floor = AddBox("floor", kGround, {0, -0.25F, 0}, {20, 0.25F, 20});
};

TEST_F(PhysicsTest, RaysHitNearestFirstExactlyOnTheFaceAndSeeThisFramesPoses)
{
    Entity& crate = AddBox("crate", kThing, {9, 1, 0}, Vec3(1));
    // Aimed at the origin, about 86.6 away: a range of 100 reaches the floor and one of 50 does
    // not. With the crate at x = 9 the ray passes it by.
    const Ray ray{{0.3F, 70, -51}, glm::normalize(Vec3(-0.3F, -70, 51))};
    ASSERT_EQ(physics.RaycastAll(ray, 100, LayerMask::All()).size(), 1U);

    crate.SetPosition({0, 1, 0});
    const std::vector<Hit> hits = physics.RaycastAll(ray, 100, LayerMask::All());
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(&hits[0].collider->entity(), &crate);
    // Moved to the middle, the crate is entered through its side at z = -1, at a height of about
    // 1.37.
    EXPECT_EQ(hits[0].normal, -kForward);
    EXPECT_EQ(hits[1].point.y, 0);
    EXPECT_EQ(hits[1].normal, kUp);

    EXPECT_FALSE(physics.Raycast(ray, 50, LayerMask::All()));
    EXPECT_FALSE(physics.Raycast({{0, 1, 0}, kUp}, 5, kThing)) << "starts inside";
    crate.SetActive(false);
    EXPECT_FALSE(physics.Raycast(ray, 100, kThing));

    crate.SetActive(true);
    crate.Get<Collider>().SetLocalShape(Solid::Sphere(Vec3(0), 2));
    // The sphere's centre is at height 1 and its radius is 2, so its top is at 3.
    EXPECT_NEAR(physics.Raycast({{0, 60, 0}, -kUp}, 100, kThing).value().point.y, 3, 0.01);
}

TEST_F(PhysicsTest, CastsReachJustTheirDistance)
{
    // Each height is that of the shape's lowest point above the floor. With a reach of 0.1, 0.095
    // still hits and 0.12 falls short; at -0.1 the shape starts inside the floor, which counts as
    // no hit.
    for (const auto& [height, hits] : {std::pair(0.05F, true), {0.095F, true}, {0.12F, false}, {-0.1F, false}}) {
        EXPECT_EQ(physics.Cast(Solid::Box({3, height, 2}, {1, 0, 1}), -kUp, 0.1F, kGround).size(), hits) << height;
        EXPECT_EQ(physics.Cast(Solid::Sphere({3, height + 1, 2}, 1), -kUp, 0.1F, kGround).size(), hits) << height;
    }
}

TEST_F(PhysicsTest, OverlapsFollowTheTurnedShapeNotItsBounds)
{
    // Turned by 45 degrees, the plank runs through (2, 5, -2). Its upright bounds reach about 3.2
    // along x and z, so they also cover (2, 5, 2), where the plank itself is not.
    AddBox("plank", kThing, {0, 5, 0}, {4, 0.5F, 0.5F}).SetEuler({0, 45, 0});
    EXPECT_EQ(physics.Overlap(Solid::Sphere({2, 5, -2}, 0.03F), kThing).size(), 1U);
    EXPECT_TRUE(physics.Overlap(Solid::Box({2, 5, 2}, Vec3(0.5F)), kThing).empty());
    EXPECT_EQ(physics.Overlap(Solid::Box({0, 5, 0}, Vec3(30)), kThing).size(), 1U);
    EXPECT_EQ(physics.Overlap(Solid::Sphere({7, 0.02F, 1}, 0.03F), kGround).size(), 1U);
    EXPECT_TRUE(physics.Overlap(Solid::Sphere({7, 0.05F, 1}, 0.03F), kGround).empty());
}

TEST_F(PhysicsTest, AFallingBodyLandsExactlyOnTheFirstSurfaceHoweverThin)
{
    AddBox("board", kGround, {0, 1.99F, 0}, {1, 0.01F, 1});
    Entity& vase = AddBox("vase", kGround, {0.5F, 30, 0}, Vec3(0.5F));
    auto& body = vase.Add<RigidBody>();
    body.SetFalling(true);
    ASSERT_TRUE(host.WaitUntil([&] { return !body.IsFalling(); }));
    // The board's top is at 1.99 + 0.01 = 2, and it is the entity's origin that comes to rest
    // there, not the underside of its box. The vase is on the ground layer too, so it must not
    // land on itself.
    EXPECT_EQ(vase.Position(), Vec3(0.5F, 2, 0));
}

TEST_F(PhysicsTest, ContactsBeginStayAndEndInOrderForAllowedLayers)
{
    physics.AllowContacts(kZone, kThing);
    Entity& a = AddBox("a", kZone, {0, 1, 0}, Vec3(3), Collider::Trigger);
    Entity& b = AddBox("b", kZone, {1, 1, 0}, Vec3(3), Collider::Trigger);
    // Neither this box nor the next may show up in the log: this one is no trigger, and the
    // other's layer has no allowed contact with the pot's shape.
    AddBox("solid", kZone, {0, 1, 0}, Vec3(3));
    AddBox("otherLayer", kGround, {0, 1, 0}, Vec3(3), Collider::Trigger);
    Entity& pot = host.Root().AddChild("pot");
    pot.Add<RigidBody>();
    const auto& log = pot.Add<ContactLog>();
    // The collider sits on a child, while the body and the listener are on the parent, which must
    // still hear of the contacts.
    AddBox("shape", kThing, {0, 1, 0}, Vec3(0.5F)).SetParent(pot);
    host.Step(3);
    EXPECT_EQ(log.text, "+a+b");
    EXPECT_GT(log.stays, 2);

    // Off and on again between two steps still ends the old contact and begins a new one.
    a.SetActive(false);
    a.SetActive(true);
    host.Step();
    EXPECT_EQ(log.text, "+a+b-a+a");

    b.Destroy();
    host.Step(2);
    pot.SetPosition({10, 0, 0});
    physics.ReportContacts();
    EXPECT_EQ(log.text, "+a+b-a+a-?-a");
}

} // namespace
} // namespace engine
