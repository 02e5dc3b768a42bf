// The kind-A override-clip action and the item action.
#include "src/states/kinda/GroundFixture.h"

#include "character/visuals/CharacterVisuals.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/character/AsyncParticleController.h"
#include "gameplay/ItemService.h"
#include "support/ReadyPickup.h"
#include "states/kinda/ground/KindAItemActionState.h"
#include "states/kinda/ground/KindAOverrideClipState.h"

#include "engine/particles/ParticleSystem.h"

#include <cmath>
#include <limits>
#include <set>

namespace kindatest {
namespace {

// Exercises the override-clip action and the item action on a GroundRig: which parts each signal
// shows, when the clip locks the position, how move input and the exit affect the motor and the
// facing, and when the item effect starts. Tests enter an action by its event number and raise the
// animation signal by hand on the current state. That state is reached through a reference cast,
// which throws if the machine is in another state, so the clip has to be entered before Clip is
// called.
KindAOverrideClipState& Clip(const GroundRig& rig) {
    return dynamic_cast<KindAOverrideClipState&>(*rig.Machine().CurrentActionState());
}

using Parts = VariantParts;

// For one character kind, the part that the first signal must hide and the single part that must
// be visible after each signal in turn.
struct SwapCase {
    int32_t kind;
    int32_t firstHidden;
    std::vector<int32_t> shown;  // per signal
};

class KindAClipParts : public ::testing::TestWithParam<SwapCase> {};

TEST_P(KindAClipParts, KeysByTypeAndSwapCount) {
    const SwapCase c = GetParam();
    GroundRig rig(true, false, c.kind);
    Parts parts(rig);
    ASSERT_TRUE(rig.Enter(5));
    ASSERT_EQ(rig.Current(), "KindAOverrideClipState");
    // With all parts on, the signal can only be seen to hide something. Further down all parts are
    // switched off first, so that what remains is exactly what the signal has shown.
    parts.SetAll(true);
    Clip(rig).RaiseRelayTick1();
    EXPECT_EQ(parts.Active().count(c.firstHidden), 0u) << "hidden on the first signal";
    for (size_t signal = 0; signal < c.shown.size(); ++signal) {
        parts.SetAll(false);
        // Later signals go on counting in the same stay, so the clip is not entered again for
        // them.
        if (signal > 0) Clip(rig).RaiseRelayTick1();
        else {
            // The first signal again from a fresh stay: event 5 restarts the clip and its count.
            ASSERT_TRUE(rig.Enter(5));
            parts.SetAll(false);
            Clip(rig).RaiseRelayTick1();
        }
        EXPECT_EQ(parts.Active(), std::set<int32_t>{c.shown[signal]}) << "signal " << signal;
    }
}

// Kind 13 shows part 1 on the first signal and part 3 from the second on, and the third signal
// changes nothing more. Kind 5 stays with part 1 however often the signal comes.
INSTANTIATE_TEST_SUITE_P(Kinds, KindAClipParts,
                         ::testing::Values(SwapCase{13, 0, {1, 3, 3}}, SwapCase{11, 0, {1, 3}},
                                           SwapCase{5, 0, {1, 1, 1}}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

TEST(KindAClip, LocksThePositionWhileTheClipStandsStill) {
    GroundRig rig;
    ASSERT_TRUE(rig.Enter(5));
    EXPECT_TRUE(rig.Requested(KindAOverrideClipState::ClipAnimationClear));
    EXPECT_TRUE(rig.motor->UseRootMotion());
    EXPECT_TRUE(rig.motor->AllowRotation);
    // The speed cases begin only when the clip is really playing, not merely requested.
    ASSERT_TRUE(Player::RunUntil([&] { return rig.Playing(KindAOverrideClipState::ClipAnimationClear); }, 60));
    struct Case {
        float squared;
        bool locked;
    };
    // A huge or non-finite model speed (content data) counts as moving.
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The limit is a squared speed of 0.01: 0.0099 locks and 0.01 itself no longer does. The last
    // row comes back to 0 to show that the lock returns after a speed that was not a number.
    for (const Case c : {Case{0.0099f, true}, Case{0.01f, false}, Case{0.0f, true}, Case{1.0f, false},
                         Case{1e30f, false}, Case{infinity, false}, Case{nan, false}, Case{0.0f, true}}) {
        // The cases give the squared speed, so the probe is handed its root.
        rig.probe->SetVelocity(Vector3(std::sqrt(c.squared), 0.0f, 0.0f));
        Player::Step();
        EXPECT_EQ(rig.motor->IsHorizontalLocked(), c.locked) << "squared speed " << c.squared;
    }
}

TEST(KindAClip, NeverLocksDuringAnEventScript) {
    GroundRig rig;
    ASSERT_TRUE(rig.Enter(5));
    ASSERT_TRUE(Player::RunUntil([&] { return rig.Playing(KindAOverrideClipState::ClipAnimationClear); }, 60));
    EventScriptPlayer::Instance()->SetPlaying(true);
    // A speed of zero would lock the position at any other time, so the running event script is
    // the only thing that prevents it.
    rig.probe->SetVelocity(Vector3::zero());
    Player::Step();
    EXPECT_FALSE(rig.motor->IsHorizontalLocked());
    // The script player is a shared instance, so the flag is taken back for the tests that follow.
    EventScriptPlayer::Instance()->SetPlaying(false);
}

TEST(KindAClip, MoveInputReleasesRootMotionAndWritesOnlyASidewaysInput) {
    GroundRig rig;
    ASSERT_TRUE(rig.Enter(5));
    // Any stick input hands control back from root motion, even when its x of 0.005 is too small
    // to be written.
    rig.Move(0.005f, 1.0f);
    EXPECT_FALSE(rig.motor->UseRootMotion());
    EXPECT_FALSE(rig.motor->AllowRotation);
    EXPECT_FALSE(rig.motor->UseRootMotionRotation());
    EXPECT_TRUE(Vector3::zero() == rig.motor->MoveInput()) << "|x| at most 0.01 writes nothing";
    rig.Move(0.5f, 0.25f);
    // The stick's y lands in y and not in depth, unlike in the input that the dodge leaves behind.
    EXPECT_TRUE(Vector3(0.5f, 0.25f, 0.0f) == rig.motor->MoveInput());
    rig.Move(0.0f, 0.0f);
    EXPECT_TRUE(rig.motor->UseRootMotion());
}

// The yaw on entry, the yaw the clip has turned the character to, and the yaw expected after the
// exit.
struct ExitCase {
    float entryYaw;
    float clipYaw;
    float exitYaw;
};

class KindAClipExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(KindAClipExit, PutsTheSideViewFacingBack) {
    const ExitCase c = GetParam();
    GroundRig rig;
    rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.entryYaw, 0.0f));
    ASSERT_TRUE(rig.Enter(5));
    // Body and transform are both turned, so that neither still holds the entry yaw and the exit
    // really has to set it.
    rig.body->set_rotation(Quaternion::Euler(0.0f, c.clipYaw, 0.0f));
    rig.root->transform()->set_rotation(Quaternion::Euler(0.0f, c.clipYaw, 0.0f));
    ASSERT_TRUE(rig.Enter(0));
    Player::Step();
    EXPECT_NEAR(rig.Yaw(), c.exitYaw, 1e-3f);
}

// A side view is put right again: 120 goes back to 90 and 250 to 270. A character that entered at
// 0 stays at 0.
INSTANTIATE_TEST_SUITE_P(Yaws, KindAClipExit,
                         ::testing::Values(ExitCase{0.0f, 0.0f, 0.0f}, ExitCase{90.0f, 120.0f, 90.0f},
                                           ExitCase{270.0f, 250.0f, 270.0f}),
                         [](const auto& info) { return "From" + std::to_string(static_cast<int>(info.param.entryYaw)); });

TEST(KindAClip, AfterATurnTheClipStartsNoAnimation) {
    GroundRig rig(true, true);
    rig.Move(-1.0f, 0.0f);
    Player::Step();
    ASSERT_EQ(rig.Current(), "ActionState15_02");
    // The command arrives during the turn and is acted on when the turn ends. That path leads to
    // KindAEventActionState and not to the clip state, so the animator's hash must stay the same.
    rig.Command(5);
    const int before = rig.status->Animation->CurrentStateHash();
    ASSERT_TRUE(Player::RunUntil([&] { return rig.Current() != "ActionState15_02"; }, 60));
    ASSERT_EQ(rig.Current(), "KindAEventActionState");
    EXPECT_EQ(rig.status->Animation->CurrentStateHash(), before) << "the animator keeps its state";
}

TEST(KindAItem, PlaysItsAnimationAndStartsTheItemEffectOnTheSignal) {
    GroundRig rig;
    auto effectObject = GameObject::Create("ItemEffect");
    auto particles = effectObject->AddComponent<ParticleSystem>();
    particles->main().set_loop(true);
    auto effect = effectObject->AddComponent<AsyncParticleController>();
    effect->Particles = particles;
    // Stopped by hand, so that a playing effect after the signal can only have been started by the
    // item action.
    particles->Stop();
    testsupport::AddReadyPickup(effect);
    ASSERT_TRUE(rig.Enter(2));
    ASSERT_EQ(rig.Current(), "KindAItemActionState");
    EXPECT_TRUE(rig.Requested(KindAItemActionState::ItemUseAnimation));
    dynamic_cast<KindAItemActionState&>(*rig.Machine().CurrentActionState()).RaiseRelayTick1();
    EXPECT_TRUE(particles->isPlaying());
    // With the pickup gone, the second signal finds no effect to start, and the action still has
    // to run to its end and return to the default state.
    GlobalGameState::Items()->RemovePickup(effect);
    dynamic_cast<KindAItemActionState&>(*rig.Machine().CurrentActionState()).RaiseRelayTick1();  // no effect: nothing
    EXPECT_TRUE(Player::RunUntil([&] { return rig.Current() == "KindADefaultState"; }, 120));
}

}  // namespace
}  // namespace kindatest
