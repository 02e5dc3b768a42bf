/*
 * Hits a post carrying ToppleOnHit and checks which way it tips, what becomes of its colliders and
 * when its sound plays. A rig builds the post and the attacker, Hit delivers an attack naming that
 * attacker, and stepping frames then runs the tween. The hit itself switches the colliders off,
 * while the sound is recorded only during the frames that follow, so the first test looks both
 * before and after the step.
 */
#include "field/objects/ToppleOnHit.h"

#include "src/presentation/AudioFixture.h"
#include "support/CharacterStubs.h"

#include "foundation/hits/AttackSpec.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvane {
namespace {

using engine::Ref;
using engine::Vector3;

// A post with its two colliders, and an attacker turned to the yaw.
struct ToppleRig {
    Ref<ToppleOnHit> topple;
    Ref<testsupport::RecordingCharacter> attacker;

    explicit ToppleRig(float attackerYaw, bool flag = true) {
        engine::Player::SetFrameRate(60);
        auto post = engine::GameObject::Create("Post");
        post->transform()->set_eulerAngles(Vector3(0.0f, 30.0f, 0.0f));
        topple = post->AddComponent<ToppleOnHit>();
        topple->MainCollider = post->AddComponent<engine::BoxCollider>();
        topple->SecondCollider = post->AddComponent<engine::BoxCollider>();
        auto body = engine::GameObject::Create("Attacker");
        body->transform()->set_eulerAngles(Vector3(0.0f, attackerYaw, 0.0f));
        attacker = body->AddComponent<testsupport::RecordingCharacter>();
        attacker->SetToppleFlag(flag);
    }
    void Hit() const { topple->OnHit(AttackSpec::FromValues(0, 0, 0.0f, 0, 0, attacker)); }
    // The post's up axis once the tween has run.
    Vector3 UpAfterTheTween() const {
        // At the rig's 60 frames a second, 20 frames cover a third of a second, which has to
        // outlast the tween and the sound after it.
        engine::Player::Step(20);
        return topple->transform()->up();
    }
};

TEST(ToppleOnHit, TipsAwayFromTheAttackerAndPlaysItsSoundOnceDown) {
    testing::AudioContent audio;
    engine::GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    const auto sounds = testing::AudioContent::MakeReadyManager(testing::AudioContent::BundledCatalog());
    // The tilt is about x, keeping the post's own yaw of 30 degrees.
    const Vector3 tippedBack = engine::Quaternion::Euler(-90.0f, 30.0f, 0.0f) * Vector3::up();
    const Vector3 tippedForward = engine::Quaternion::Euler(90.0f, 30.0f, 0.0f) * Vector3::up();
    struct Case {
        // Attacker yaws of 0 and 90 tip the post back and 270 tips it forward: the fall follows
        // the post's own axis, not the attacker's exact direction.
        float yaw;
        Vector3 up;
    } cases[] = {{90.0f, tippedBack}, {270.0f, tippedForward}, {0.0f, tippedBack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        // The record is static and outlives the rig; uncleared, the second case would count two
        // sounds instead of one.
        sound::SoundManager::ClearRecorded();
        ToppleRig rig(c.yaw);
        rig.Hit();
        EXPECT_FALSE(rig.topple->MainCollider->enabled());
        EXPECT_FALSE(rig.topple->SecondCollider->enabled());
        EXPECT_TRUE(sound::SoundManager::Recorded().empty()) << "not before it lies";
        EXPECT_LT(Vector3::Distance(rig.UpAfterTheTween(), c.up), 1e-3f);
        ASSERT_EQ(sound::SoundManager::Recorded().size(), 1u);
        EXPECT_EQ(sound::SoundManager::Recorded()[0].operation, "Play2D");
        EXPECT_EQ(sound::SoundManager::Recorded()[0].eventName, sounds->GetAssetSlot54()->GetName());
    }
}

TEST(ToppleOnHit, NeedsTheAttackersFlagAndItsMainColliderAndFallsSilentlyWithoutSounds) {
    ToppleRig unflagged(90.0f, false);
    unflagged.Hit();
    EXPECT_TRUE(unflagged.topple->MainCollider->enabled());
    EXPECT_LT(Vector3::Distance(unflagged.UpAfterTheTween(), Vector3::up()), 1e-4f);

    ToppleRig knocked(90.0f);
    // With the main collider off the hit has no effect, which shows in the second collider staying
    // enabled.
    knocked.topple->MainCollider->set_enabled(false);
    knocked.Hit();
    EXPECT_TRUE(knocked.topple->SecondCollider->enabled());

    // No asset manager: the post tips over and nothing plays or fails.
    ToppleRig silent(90.0f);
    silent.Hit();
    // A fall of 90 degrees moves the end of the up axis by the square root of 2, about 1.41, so a
    // distance above 1 tells a fallen post from a standing one.
    EXPECT_GT(Vector3::Distance(silent.UpAfterTheTween(), Vector3::up()), 1.0f);
    EXPECT_EQ(engine::Player::exceptionsCaught(), 0);
}

}  // namespace
}  // namespace orvane
