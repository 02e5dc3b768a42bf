/*
 * Checks components that act after a delay: action lists, self-destruction, transform resets and
 * particle burnout, along with a plain record of constants. Fixed steps of 0.02 s turn delays into
 * step counts, so most tests look just before a deadline and again a few steps after it. Objects
 * needing setup before they wake are created inactive and switched on afterwards. A `Ref` turns
 * false once its object is destroyed, which is how the tests see that something has gone.
 */
#include <gtest/gtest.h>

#include "src/motor/samples/SamplesFixture.h"

#include "motor/samples/utilities/ConstantTableRecord.h"
#include "motor/samples/utilities/DelayedActionList.h"
#include "motor/samples/utilities/ParticleBurnout.h"
#include "motor/samples/utilities/SelfDestructTimer.h"
#include "motor/samples/utilities/TransformResetter.h"

#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace samplestest;

namespace {

Ref<GameObject> Hidden(const std::string& name) {
    auto go = GameObject::Create(name);
    go->SetActive(false);
    return go;
}

// Counts the reset messages its object receives.
class ResetReceiver : public MonoBehaviour {
public:
    int resets = 0;
    bool ReceiveMessage(std::string_view methodName, const std::any&) override {
        // Every message sent to the object can arrive here, so other names are turned away and do
        // not disturb the count.
        if (methodName != TransformResetter::kResetMessage) return false;
        ++resets;
        return true;
    }
};

}  // namespace

TEST(DelayedActionList, RunsEachEntryAfterItsOwnDelay) {
    UseFixedSteps();
    auto first = Hidden("First");
    auto second = Hidden("Second");
    auto shown = GameObject::Create("Shown");
    auto removed = GameObject::Create("Removed");
    auto holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto list = holder->AddComponent<DelayedActionList>();
    // The list order deliberately differs from the order of the delays, so running entries one
    // after another or in list order would give a different result.
    list->Actions.Entries = {{first, DelayedActionKind::Show, 1.0f},
                             {second, DelayedActionKind::Show, 0.5f},
                             {{}, DelayedActionKind::Remove, 0.2f},  // no target: logged, the rest still run
                             {shown, DelayedActionKind::Hide, 0.7f},
                             {removed, DelayedActionKind::Remove, 0.3f}};
    Debug::ClearCaptured();
    holder->SetActive(true);
    // Checked before any step, so the missing target is reported on activation rather than when
    // its 0.2 s are up.
    EXPECT_TRUE(Debug::Contains(LogType::Error, DelayedActionList::kMissingTargetText));
    std::vector<std::string> order;
    // Called every frame, it keeps a name only the first time its condition holds. The delays lie
    // at least 0.2 s, or 10 frames, apart, so no two events share a frame and the order of the
    // calls below cannot affect the result.
    auto note = [&](bool done, const std::string& name) {
        if (done && std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
    };
    // 60 frames are 1.2 s, enough for the longest delay of 1 s.
    for (int frame = 0; frame < 60; ++frame) {
        Player::Step();
        note(second->activeSelf(), "second shown");
        note(first->activeSelf(), "first shown");
        note(!shown->activeSelf(), "hidden");
        note(!removed, "removed");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"removed", "second shown", "hidden", "first shown"}));
}

TEST(DelayedActionList, RestartSceneLoadsTheFirstSceneAgainAlone) {
    UseFixedSteps();
    int loads = 0;
    UseSandboxScene(loads);
    SceneManager::LoadScene("Sandbox");
    Player::Step();
    // Created after the scene has loaded, so that it belongs to that scene and disappears when it
    // is loaded again.
    auto holder = Hidden("Holder");
    auto list = holder->AddComponent<DelayedActionList>();
    list->Actions.Entries = {{{}, DelayedActionKind::RestartScene, 0.5f}};
    holder->SetActive(true);
    // 24 steps are 0.48 s, just short of the delay; the three after them bring it to 0.54 s.
    Player::Step(24);
    EXPECT_EQ(loads, 1);
    Player::Step(3);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "Sandbox");
    EXPECT_FALSE(list) << "it went with the old scene";
}

TEST(SelfDestructTimer, DestroysItsObjectAfterTheDelayKeepingDetachedChildren) {
    UseFixedSteps();
    for (const bool detach : {false, true}) {
        auto go = GameObject::Create("Timed");
        auto child = GameObject::Create("Child");
        child->transform()->SetParent(go->transform(), false);
        auto timer = go->AddComponent<SelfDestructTimer>();
        timer->Delay = 0.5f;
        timer->DetachChildren = detach;
        // 25 steps are 0.5 s, yet the object is still there. The delay is set after `AddComponent`
        // and counts from the first step, so the end falls within the two steps that follow.
        Player::Step(25);
        EXPECT_TRUE(go) << detach;
        Player::Step(2);
        EXPECT_FALSE(go) << detach;
        // Destroying a parent takes its children along, so the child outlives it only when it was
        // detached first.
        EXPECT_EQ(static_cast<bool>(child), detach);
    }
}

TEST(TransformResetter, PutsTheObjectBackAndDetachesWhatWasAttachedSinceStart) {
    UseFixedSteps();
    auto go = GameObject::Create("Toy");
    go->transform()->SetPositionAndRotation(Vector3(1, 2, 3), Quaternion::Euler(0, 30, 0));
    auto part = GameObject::Create("Part");
    part->transform()->SetParent(go->transform(), false);
    auto body = go->AddComponent<Rigidbody>();
    // Frames still pass between the reset and the checks, and with gravity on the body would have
    // begun to fall again.
    body->set_useGravity(false);
    auto receiver = go->AddComponent<ResetReceiver>();
    auto resetter = go->AddComponent<TransformResetter>();
    // The start in this step records the pose and the children. `Part` is attached before it and
    // stays; `Stuck` comes later and is detached by the reset.
    Player::Step();
    auto stuck = GameObject::Create("Stuck");
    stuck->transform()->SetParent(go->transform(), false);
    go->transform()->SetPositionAndRotation(Vector3(9, 9, 9), Quaternion::Euler(40, 0, 0));
    // Brings the new pose to the physics body before the velocities are set on it.
    Physics::SyncTransforms();
    body->set_velocity(Vector3(1, 0, 0));
    body->set_angularVelocity(Vector3(0, 1, 0));
    resetter->ResetAfterDelay(0.5f);
    // 20 steps are 0.4 s, before the reset is due; 10 more make 0.6 s.
    Player::Step(20);
    EXPECT_EQ(receiver->resets, 0);
    Player::Step(10);
    EXPECT_EQ(receiver->resets, 1);
    EXPECT_EQ(stuck->transform()->parentPtr(), nullptr);
    EXPECT_EQ(part->transform()->parentPtr(), go->transformPtr());
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(go->transform()->rotation(), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
}

TEST(ParticleBurnout, WithoutSystemsLogsAndGoesAfterEightToTenSeconds) {
    UseFixedSteps();
    auto go = GameObject::Create("Embers");
    go->AddComponent<ParticleBurnout>();
    Debug::ClearCaptured();
    Player::Step(399);  // 7.98 s
    EXPECT_TRUE(go);
    EXPECT_FALSE(Debug::Contains(LogType::Log, ParticleBurnout::kBurnoutText));
    // 399 + 102 = 501 steps, or 10.02 s, just over the upper end of the range from which the
    // waiting time comes.
    ASSERT_TRUE(Player::RunUntil([&] { return !go; }, 102));
    EXPECT_TRUE(Debug::Contains(LogType::Log, std::string(ParticleBurnout::kBurnoutText) + "Embers"));
}

TEST(ParticleBurnout, StopSwitchesTheEmissionOffAndTheObjectGoesAfterTheLongestLifetime) {
    UseFixedSteps();
    auto go = GameObject::Create("Fire");
    auto flame = go->AddComponent<ParticleSystem>();
    auto sparks = GameObject::Create("Sparks");
    sparks->transform()->SetParent(go->transform(), false);
    auto spark = sparks->AddComponent<ParticleSystem>();
    auto flameMain = flame->main();
    // The lifetime varies between 0.5 and 1.5, and the upper end counts. It also exceeds the 0.8
    // of the child's system, so 1.5 is the longest of all.
    flameMain.set_startLifetime(MinMaxCurve(0.5f, 1.5f));
    auto sparkMain = spark->main();
    sparkMain.set_startLifetime(MinMaxCurve(0.8f));
    auto burnout = go->AddComponent<ParticleBurnout>();
    // These steps let the component start and collect the lifetimes before it is told to stop.
    Player::Step(10);
    EXPECT_FLOAT_EQ(burnout->LongestLifetime(), 1.5f);
    EXPECT_TRUE(flame->emission().enabled());
    burnout->Stop();
    Player::Step();
    EXPECT_FALSE(flame->emission().enabled());
    EXPECT_FALSE(spark->emission().enabled());
    // Together with the step above, 75 steps or 1.5 s have passed since the stop, so the object is
    // on the edge of its lifetime and goes within the next two.
    Player::Step(74);
    EXPECT_TRUE(go);
    Player::Step(2);
    EXPECT_FALSE(go);
}

TEST(ConstantTableRecord, HoldsTwoTablesAndItsNumbers) {
    const ConstantTableRecord record = ConstantTableRecord::Get();
    // The sizes guard against entries being lost or added; the contents of the tables are not
    // compared.
    EXPECT_EQ(record.Table1.size(), 3792u);
    EXPECT_EQ(record.Table2.size(), 3596u);
    EXPECT_EQ(record.FirstNumber, 69);
    EXPECT_EQ(record.SecondNumber, 52);
    EXPECT_EQ(record.ThirdValue, 0);
}
