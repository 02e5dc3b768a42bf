/*
 * Checks that AnimatorMotionProbe turns an animator's root motion into velocity and angular
 * velocity per second. AnimatedRig builds a one-state controller in JSON, so the expected rates
 * follow directly from the clip, and the tests step a few frames before reading the probe.
 */
#include <gtest/gtest.h>

#include "MotorFixture.h"

#include "engine/animation/AnimatorControllerLoader.h"

#include <memory>
#include <nlohmann/json.hpp>

using namespace motortest;

namespace {

// An animator playing one looping clip of a second that moves 2 forward and turns by yaw degrees.
struct AnimatedRig {
    // Held for the life of the rig, because the animator is given only the raw pointer.
    std::shared_ptr<RuntimeAnimatorController> controller;
    Ref<GameObject> go = GameObject::Create("Model");
    Ref<Animator> animator;
    Ref<AnimatorMotionProbe> probe;
    explicit AnimatedRig(float yaw) {
        // Each row is a time followed by x, y and z, so within its one second the clip moves 2
        // along z and turns by yaw about y.
        nlohmann::json clip = {{"length", 1}, {"loop", true},
                               {"rootMotion", {{"position", {{0, 0, 0, 0}, {1, 0, 0, 2}}},
                                               {"rotation", {{0, 0, 0, 0}, {1, 0, yaw, 0}}}}}};
        controller = AnimatorControllerLoader::Load(
            {{"name", "Turn"},
             {"layers", {{{"name", "Base Layer"}, {"states", {{{"name", "Walk"}, {"clip", clip}}}}}}}});
        animator = go->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
        probe = go->AddComponent<AnimatorMotionProbe>();
    }
};

}  // namespace

TEST(AnimatorMotionProbe, MeasuresRootMotionPerSecondAndKeepsItOnAZeroTimeFrame) {
    UseFixedSteps();
    AnimatedRig rig(90);
    Player::Step(3);
    const Vector3 v = rig.probe->Velocity();
    EXPECT_NEAR(v.z, 2.0f, 1e-3f);
    EXPECT_NEAR(rig.probe->AngularVelocity().y, 90 * Mathf::Deg2Rad, 1e-3f);
    EXPECT_TRUE(rig.go->transform()->position() == Vector3::zero()) << "the probe takes the move callback";

    // A frame without elapsed time has no rate to measure, so the probe must keep its sample and
    // not divide by zero.
    Time::set_timeScale(0);
    Player::Step();
    EXPECT_TRUE(rig.probe->Velocity() == v) << "a paused frame keeps the last sample";
    EXPECT_NEAR(rig.probe->AngularVelocity().y, 90 * Mathf::Deg2Rad, 1e-3f);
}

TEST(AnimatorMotionProbe, NoTurnGivesNoAngularVelocity) {
    UseFixedSteps();
    AnimatedRig rig(0);
    Player::Step(2);
    EXPECT_TRUE(rig.probe->AngularVelocity() == Vector3::zero());
    EXPECT_TRUE(rig.probe->DeltaRotation() == Quaternion::identity());
}
