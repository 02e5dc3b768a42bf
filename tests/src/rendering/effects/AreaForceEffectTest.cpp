/*
 * Steps the engine frame by frame and checks the velocity, drag, scale and destruction that a
 * radial push leaves on the rigid bodies around it. The fixture builds the effect on an inactive
 * object, so a test can set fields and place bodies before Play activates it and runs the frames.
 * The helpers that make bodies and plain colliders also enter them in a list, which TearDown
 * destroys. A test that plays more than once deactivates the effect object in between, so that
 * each push begins with a fresh enable.
 */
#include "rendering/effects/AreaForceEffect.h"

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orvane {
namespace area_force_test {

using namespace engine;

// A push of constant strength 10 as a velocity change, one fixed step per frame, no gravity: a body's
// velocity after the first frame is exactly that frame's push. Bodies are small trigger spheres.
struct Blast : ::testing::Test {
    Ref<GameObject> go;
    Ref<AreaForceEffect> fx;
    // What TearDown has to destroy. An entry turns null when its object is destroyed during a
    // test, as the destroy distance does.
    std::vector<Ref<GameObject>> made;

    void SetUp() override {
        // Frame and fixed step have the same length, so a one-frame test gets one physics step and
        // one push.
        Player::SetFrameStep(1.0 / 60.0);
        Time::set_fixedDeltaTime(1.0f / 60.0f);
        go = GameObject::Create("Blast");
        go->SetActive(false);
        fx = go->AddComponent<AreaForceEffect>();
        fx->forceCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        fx->forceMode = ForceMode::VelocityChange;
        fx->force = 10.0f;
        fx->duration = 10.0f;
        made.push_back(go);
    }
    void TearDown() override {
        for (auto& o : made) {
            if (o) Object::DestroyImmediate(o.get());
        }
    }

    Ref<Rigidbody> Body(const std::string& name, Vector3 at) {
        Ref<GameObject> o = Collidable(name, at);
        auto body = o->AddComponent<Rigidbody>();
        body->set_useGravity(false);
        return body;
    }
    Ref<GameObject> Collidable(const std::string& name, Vector3 at) {
        auto o = GameObject::Create(name);
        o->transform()->set_position(at);
        auto sphere = o->AddComponent<SphereCollider>();
        // A sphere centred on the rim still reaches half a unit inside it, which the rim case
        // needs.
        sphere->set_radius(0.5f);
        sphere->set_isTrigger(true);  // found by the overlap, never in contact with its neighbours
        made.push_back(o);
        return o;
    }
    void Play(int frames = 1) {
        go->SetActive(true);
        Player::Step(frames);
    }
};

// A null body ends this helper but not the calling test, because ASSERT returns from the function
// it stands in.
void ExpectVelocity(const Ref<Rigidbody>& body, Vector3 expected) {
    ASSERT_TRUE(body);
    const Vector3 v = body->velocity();
    EXPECT_NEAR(v.x, expected.x, 1e-3f) << body->gameObject()->name();
    EXPECT_NEAR(v.y, expected.y, 1e-3f) << body->gameObject()->name();
    EXPECT_NEAR(v.z, expected.z, 1e-3f) << body->gameObject()->name();
}

TEST_F(Blast, ThePushFadesFromTheCentreToNothingAtTheRim) {
    auto half = Body("Half", {2.5f, 0, 0});
    auto rim = Body("Rim", {0, 0, 5});
    auto near = Body("Near", {-0.5f, 0, 0});
    Play();
    // The weight is 1 - distance/5: at 2.5 it is 0.5, so 5 of the 10; at 0.5 it is 0.9, so 9,
    // directed away from the centre along -x.
    ExpectVelocity(half, {5, 0, 0});
    ExpectVelocity(rim, {0, 0, 0});  // overlapping, but its position is on the rim: weight 0
    ExpectVelocity(near, {-9, 0, 0});
}

TEST_F(Blast, UpwardModeLiftsWithTheRadialWeightAndNothingFromOneUnitUp) {
    fx->upward = true;
    auto centre = Body("Centre", {0, 0, 0});
    auto below = Body("Below", {0, -1, 0});
    auto above = Body("Above", {0, 1, 0});
    auto halfUp = Body("HalfUp", {0, 0.5f, 0});
    Play();
    ExpectVelocity(centre, {0, 10, 0});  // the full push
    ExpectVelocity(below, {0, 8, 0});    // 1 - 1/5, no height loss below the centre
    ExpectVelocity(above, {0, 0, 0});
    // Radial weight 1 - 0.5/5 = 0.9 times height weight 1 - 0.5 gives 4.5. Above still has a
    // radial weight of 0.8, but its height weight is 0.
    ExpectVelocity(halfUp, {0, 0.9f * 0.5f * 10, 0});
}

TEST_F(Blast, InUpwardModeTheDestroyDistanceIsAllOrNothingAndSparesWhatHasNoBody) {
    fx->upward = true;
    for (const float distance : {1.5f, 1.0f}) {
        fx->destroyDistance = distance;
        auto a = Body("A", {0, 0, 0});
        // B stands 3 units out, beyond both distances tried, yet shares A's fate: here the setting
        // is not compared with how far a body is from the centre.
        auto b = Body("B", {3, 0, 0});
        Ref<GameObject> statue = Collidable("Statue", {0.2f, 0, 0});
        Play(1);
        Player::Step();  // destroyed objects go at the end of their frame
        const bool all = distance > 1.0f;
        EXPECT_EQ(!a, all) << distance;
        EXPECT_EQ(!b, all) << distance;
        EXPECT_TRUE(statue) << distance;
        go->SetActive(false);
    }
}

TEST_F(Blast, DragFollowsTheDefaultCurveToZeroAndOnlyBodiesAreScaled) {
    fx->dragDuration = 1.0f;
    fx->scaleBodies = true;
    fx->scaleCurve = AnimationCurve::Constant(0.0f, 1.0f, 2.0f);
    auto body = Body("Crate", {1, 0, 0});
    body->set_drag(3.0f);
    body->set_angularDrag(2.0f);
    // As near to the centre as the crate, so its unchanged scale comes from the missing body and
    // not from its position.
    Ref<GameObject> statue = Collidable("Statue", {-1, 0, 0});
    Play(1);
    EXPECT_FLOAT_EQ(body->drag(), 0.0f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.0f);
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(statue->transform()->localScale().x, 1.0f);
}

TEST_F(Blast, TheNameFilterAndTheForceScaleShapeThePushAndAnEnableResetsTheScale) {
    fx->nameFilter = "Leaf";
    auto leaf = Body("LeafLarge", {2.5f, 0, 0});
    auto stone = Body("Stone", {-2.5f, 0, 0});
    go->SetActive(true);
    // Set after the activation, since the enable would put it back to 1. The leaf then gets 10 *
    // 0.5 * 2 = 10.
    fx->forceScale = 2.0f;
    Player::Step();
    ExpectVelocity(leaf, {10, 0, 0});
    ExpectVelocity(stone, {0, 0, 0});
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(fx->forceScale, 1.0f);
}

TEST_F(Blast, AZeroRadiusOrDurationPushesNothingAndLeavesTheBodiesFinite) {
    for (const bool zeroRadius : {true, false}) {
        auto body = Body("Crate", {1, 0, 0});
        // One field is zero and the other has a working value, so each round tests a single cause.
        fx->radius = zeroRadius ? 0.0f : 5.0f;
        fx->duration = zeroRadius ? 1.0f : 0.0f;
        Play(3);
        const Vector3 v = body->velocity();
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << zeroRadius;
        ExpectVelocity(body, {0, 0, 0});
        EXPECT_EQ(fx->isPlaying, zeroRadius) << "a zero duration ends the push at once";
        go->SetActive(false);
    }
}

TEST_F(Blast, ThePushEndsAfterItsDurationUnlessItLoops) {
    fx->duration = 0.05f;  // three frames
    auto body = Body("Crate", {2.5f, 0, 0});
    // The fourth frame lies clearly past 0.05 s, whatever the rounding of three steps of 1/60.
    Play(4);
    EXPECT_FALSE(fx->isPlaying);
    fx->loop = true;
    go->SetActive(false);
    go->SetActive(true);
    // Ten frames are about 0.17 s, more than three durations, so a push that ran once would have
    // ended.
    Player::Step(10);
    EXPECT_TRUE(fx->isPlaying);
}

}  // namespace area_force_test
}  // namespace orvane
