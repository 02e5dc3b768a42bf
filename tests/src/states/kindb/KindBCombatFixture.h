#pragma once
// Shared pieces of the kind-B combat and switch tests: a stand-in attacker whose type, state id and
// tag the test sets, and small readers of the animator and the machine.
#include "KindBFixture.h"

#include "character/animation/AnimationStateNames.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/TimerManager.h"
#include "presentation/time/WorldPauseController.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace kindbtest {

// A character that only records the commands it is sent and reports the state id it is given.
class StubAttacker : public TestKindB {
public:
    int32_t stateId = 0;
    int32_t CurrentStateId() const override { return stateId; }
    void ReceiveCommand(int32_t command) override { commands.push_back(command); }
};

// An attacker of the type at x, facing +x (yaw 90) or -x.
inline Ref<StubAttacker> MakeAttacker(float x, int32_t type = 1, bool player = false, bool facingPositiveX = true) {
    auto object = GameObject::Create("Attacker");
    if (player) object->set_tag(CharacterBase::kPlayerSideTag);
    object->transform()->set_position(Vector3(x, 0.0f, 0.0f));
    object->transform()->set_rotation(Quaternion::Euler(0.0f, facingPositiveX ? 90.0f : 270.0f, 0.0f));
    auto attacker = object->AddComponent<StubAttacker>();
    attacker->KindCode = type;
    object->AddComponent<HitTargetLog>();
    return attacker;
}

class KindBCombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        GlobalGameState::SetTimers(std::make_shared<TimerManager>());
        Player::SetFrameRate(60);
    }
    void TearDown() override {
        GlobalGameState::SetTimers(nullptr);
        GlobalGameState::SetWorldPause(nullptr);
    }
    static Options MainIdle(bool player = false) {
        Options options;
        options.player = player;
        options.beforeSetup = [](KindBRig& rig) { RegisterStatus(rig.status->Calculator->CharacterId())->ScriptFlag = true; };
        return options;
    }
    // Whether the animator shows the animation once it has taken the requested cross-fade.
    // A cross-fade under way counts for the state it fades to.
    static bool Shows(KindBRig& rig, int index) {
        rig.animator->Update(0.0f);
        if (rig.animator->IsInTransition(0))
            return AnimationStateNames::IsState(rig.animator->GetNextAnimatorStateInfo(0), index);
        return AnimationStateNames::IsState(rig.animator->GetCurrentAnimatorStateInfo(0), index);
    }
    static float NormalizedTime(KindBRig& rig) {
        rig.animator->Update(0.0f);
        return rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime();
    }
    // Runs n machine updates.
    static void Updates(KindBRig& rig, int n) {
        for (int i = 0; i < n; ++i) rig.Machine().Update();
    }
    // The machine's state of class S.
    template <class S>
    static const S* StateOf(KindBRig& rig) {
        for (const auto& state : rig.Machine().States())
            if (typeid(*state) == typeid(S)) return static_cast<const S*>(state.get());
        return nullptr;
    }
    static Vector3 Velocity(KindBRig& rig) { return rig.character->GetCachedComponent()->velocity(); }
};

}  // namespace kindbtest
