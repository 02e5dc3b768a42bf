/*
 * Checks the freeze that a hit puts on victim and attacker alike, and a collider switch tied to
 * state 77. A hit goes through the hero's hit log to the listener, which stops animation and motor
 * of both characters at once and releases them when its time is up. The fixture runs at 60 frames
 * a second, so the tests count frames to pin down the one that releases. Further tests cut the
 * freeze short with a new attacker or a destroyed object.
 */
#include "CommandsFixture.h"

#include "foundation/hits/AttackSpec.h"
#include "character/hits/HitFreezeListener.h"
#include "character/hits/State77ColliderSwitch.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/WorldPauseController.h"
#include "src/states/kinda/KindAFixture.h"

#include "engine/physics/BoxCollider.h"

#include <memory>

namespace cmdtest {
namespace {

// Two kind-A characters; the hero carries a hit freeze listener on a child object.
class HitFreezeTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        auto holder = GameObject::Create("Freeze");
        // The holder stays inactive until Link is set, so the listener already has its character
        // when the holder turns active.
        holder->SetActive(false);
        holder->transform()->SetParent(hero.root->transform().get(), false);
        listener = holder->AddComponent<HitFreezeListener>();
        listener->Link = hero.link;
        holder->SetActive(true);
    }

    // A hit of the attacker on the hero, through the hero's hit log.
    void Hit(const kindatest::KindARig& attacker, int32_t seconds) const {
        auto attack = AttackSpec::FromValues(10, 0, 0.0f, 0, 1, attacker.character);
        // ParamC is the length of the freeze in whole seconds.
        attack->SetParamC(seconds);
        // The attacker's entry is cleared first, so a repeated hit by the same attacker meets the
        // log in the same condition as the first one.
        hero.log->Clear(attacker.root);
        hero.log->RecordHit(attack, attacker.root);
    }
    static bool Frozen(const kindatest::KindARig& rig) {
        const bool animation = rig.link->Animation->Paused();
        const bool body = rig.motor->Motor()->IsFrozen();
        // The result is false when just one of the two is frozen, so without this check a
        // half-finished release would pass an EXPECT_FALSE on the result.
        EXPECT_EQ(animation, body) << rig.root->name() << ": animation and body go together";
        return animation && body;
    }

    kindatest::KindARig hero{1, 1};
    kindatest::KindARig enemy{1, 1};
    Ref<HitFreezeListener> listener;
};

TEST_F(HitFreezeTest, AHitFreezesBothForItsSecondsAndASecondHitRestartsTheTime) {
    Hit(enemy, 1);
    EXPECT_TRUE(Frozen(hero));
    EXPECT_TRUE(Frozen(enemy));
    Frame(59);
    EXPECT_TRUE(Frozen(enemy));
    Frame();
    EXPECT_FALSE(Frozen(hero));
    EXPECT_FALSE(Frozen(enemy)) << "released after 60 frames";

    // The first timer would end at frame 60, which is 30 frames after the second hit. Still frozen
    // at frame 89 and free at frame 90 means that the time counts from the second hit alone.
    Hit(enemy, 1);
    Frame(30);
    Hit(enemy, 1);
    Frame(59);
    EXPECT_TRUE(Frozen(hero)) << "the first timer never fires";
    EXPECT_TRUE(Frozen(enemy));
    Frame();
    EXPECT_FALSE(Frozen(hero));
    EXPECT_FALSE(Frozen(enemy));
}

TEST_F(HitFreezeTest, AZeroSecondFreezeReleasesWithTheNextFrame) {
    // Zero seconds is still a freeze: both stop at once and need one frame to come free.
    Hit(enemy, 0);
    EXPECT_TRUE(Frozen(hero));
    EXPECT_TRUE(Frozen(enemy));
    Frame();
    EXPECT_FALSE(Frozen(hero));
    EXPECT_FALSE(Frozen(enemy));
}

TEST_F(HitFreezeTest, AnotherAttackerDuringAFreezeLetsTheFirstGo) {
    kindatest::KindARig second(1, 1);
    // This freeze would last until frame 120. The hit at frame 10 lets the first attacker go
    // without waiting for a frame, and its single second frees the hero at frame 70, so the longer
    // time no longer counts.
    Hit(enemy, 2);
    Frame(10);
    Hit(second, 1);
    EXPECT_FALSE(Frozen(enemy)) << "the first attacker is no longer held";
    EXPECT_TRUE(Frozen(second));
    EXPECT_TRUE(Frozen(hero));
    Frame(60);
    EXPECT_FALSE(Frozen(second));
    EXPECT_FALSE(Frozen(hero));
}

TEST_F(HitFreezeTest, AListenerDestroyedDuringAFreezeReleasesBoth) {
    Hit(enemy, 5);
    // Destroy takes effect with the frame that follows, long before the 300 frames of this freeze
    // are over, so the release must come from the destruction and not from the timer.
    Object::Destroy(listener->gameObject().get());
    Frame();
    EXPECT_FALSE(listener);
    EXPECT_FALSE(Frozen(enemy)) << "the attacker is not left frozen";
    EXPECT_FALSE(Frozen(hero));

    // Destroyed with its character: the attacker still goes free.
    kindatest::KindARig victim(1, 1);
    auto holder = GameObject::Create("VictimFreeze");
    holder->SetActive(false);
    holder->transform()->SetParent(victim.root->transform().get(), false);
    auto other = holder->AddComponent<HitFreezeListener>();
    other->Link = victim.link;
    holder->SetActive(true);
    auto attack = AttackSpec::FromValues(10, 0, 0.0f, 0, 1, enemy.character);
    attack->SetParamC(5);
    victim.log->RecordHit(attack, enemy.root);
    ASSERT_TRUE(Frozen(enemy));
    // Exceptions thrown inside a frame are caught and counted by the player, so comparing the
    // count reveals a throw during teardown that would not fail the test by itself.
    const auto before = Player::exceptionsCaught();
    Object::Destroy(victim.root.get());
    Frame();
    EXPECT_FALSE(Frozen(enemy));
    EXPECT_EQ(Player::exceptionsCaught(), before);
}

TEST_F(HitFreezeTest, AnAttackerGoneBeforeTheReleaseLeavesTheOwnReleaseWhole) {
    Hit(enemy, 1);
    Object::Destroy(enemy.root.get());
    const auto before = Player::exceptionsCaught();
    Frame(60);
    EXPECT_FALSE(Frozen(hero));
    EXPECT_EQ(Player::exceptionsCaught(), before);
}

TEST_F(HitFreezeTest, AnAttackerWithoutAnimationOrMoverIsNotFrozenAndAHitWithoutAttackerFails) {
    Body plain("Plain");
    auto attack = AttackSpec::FromValues(10, 0, 0.0f, 0, 1, plain.character);
    attack->SetParamC(1);
    // Called directly, past the hit log. The attacker is a plain body without the parts to freeze,
    // and then the hero is not frozen either: the freeze takes both or none.
    listener->OnAttacked(*attack);
    EXPECT_FALSE(Frozen(hero));
    EXPECT_FALSE(listener->IsFreezing());
    attack->Attacker = {};
    EXPECT_THROW(listener->OnAttacked(*attack), NullReferenceException);

    listener->set_enabled(false);
    Hit(enemy, 1);
    EXPECT_FALSE(Frozen(hero)) << "a disabled listener does not hear the log";
}

TEST_F(CommandTest, TheState77SwitchFollowsTheStateOnUnpausedFramesOnly) {
    Body body("Body");
    // The colliders go on before the switch, which holds both of them as soon as it has been
    // added.
    auto first = body.object->AddComponent<BoxCollider>();
    auto second = body.object->AddComponent<BoxCollider>();
    auto colliderSwitch = body.object->AddComponent<State77ColliderSwitch>();
    colliderSwitch->Character = body.character;
    ASSERT_EQ(colliderSwitch->Colliders.size(), 2u) << "the object's own colliders";
    auto on = [&] {
        EXPECT_EQ(first->enabled(), second->enabled());
        return first->enabled();
    };

    body.character->stateId = 77;
    Frame();
    EXPECT_FALSE(on());
    WorldPauseController& pause = *GlobalGameState::WorldPause();
    pause.Pause();
    // The state changes during the pause, so the colliders must still be off after two frames and
    // come on with the first frame after Resume.
    body.character->stateId = 1;
    Frame(2);
    EXPECT_FALSE(on()) << "a paused world keeps the last state";
    pause.Resume();
    Frame();
    EXPECT_TRUE(on());

    body.character->SetIsFrozen(true);
    body.character->stateId = 77;
    Frame();
    EXPECT_TRUE(on()) << "the collider override leaves them alone";
    body.character->SetIsFrozen(false);

    // State 77 is still set and the override is gone, but no frame has run since, so the colliders
    // are still on. A switch that kept listening while disabled would turn them off in the next
    // frame.
    const size_t callbacks = pause.FrameCallbacks.size();
    colliderSwitch->set_enabled(false);
    EXPECT_EQ(pause.FrameCallbacks.size(), callbacks - 1);
    Frame();
    EXPECT_TRUE(on()) << "not registered while disabled";
    colliderSwitch->set_enabled(true);
    Frame();
    EXPECT_FALSE(on());
}

}  // namespace
}  // namespace cmdtest
