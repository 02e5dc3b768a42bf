#pragma once
// Shared pieces of the kind-C combat and switch tests: a stand-in character whose state id and tag
// the test sets (an attacker, a partner or a switch target), the timers, and readers of the
// animator and the machine.
#include "KindCFixture.h"

#include "foundation/hits/AttackSpec.h"
#include "foundation/hits/CharacterExtraData.h"
#include "foundation/character/HitDefinition.h"
#include "gameplay/stats/CharacterStats.h"
#include "presentation/time/TimerManager.h"
#include "presentation/time/WorldPauseController.h"
#include "states/kindc/KindCState.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace kindctest {

// A character that only records the commands it is sent and reports the state id it is given.
class StubCharacter : public TestKindC {
public:
    int32_t stateId = 0;
    std::function<void(int32_t)> onCommand;
    int32_t CurrentStateId() const override { return stateId; }
    void ReceiveCommand(int32_t command) override {
        commands.push_back(command);
        if (onCommand) onCommand(command);
    }
    Ref<HitTargetLog> HitLog() override { return GetComponent<HitTargetLog>(); }
};

// A stand-in at x facing +x, with a hit log (so it can be struck).
inline Ref<StubCharacter> MakeStub(float x, int32_t type = 1, bool player = false) {
    auto object = GameObject::Create("Stub");
    if (player) object->set_tag(CharacterBase::kPlayerSideTag);
    object->transform()->set_position(Vector3(x, 0.0f, 0.0f));
    object->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto stub = object->AddComponent<StubCharacter>();
    stub->KindCode = type;
    object->AddComponent<HitTargetLog>();
    return stub;
}

// A plain hit by the attacker.
inline std::shared_ptr<AttackSpec> HitBy(const Ref<StubCharacter>& attacker) {
    auto definition = std::make_shared<HitDefinition>();
    definition->Amount = 1.0f;
    return std::make_shared<AttackSpec>(definition, 0, 30, 0.0f, attacker, nullptr);
}

class KindCCombatTest : public KindCTest {
protected:
    void SetUp() override {
        KindCTest::SetUp();
        GlobalGameState::SetTimers(std::make_shared<TimerManager>());
    }
    void TearDown() override {
        GlobalGameState::SetTimers(nullptr);
        GlobalGameState::SetWorldPause(nullptr);
    }

public:
    // The rig set up in the main idle (its status asks for the main mode).
    static void MainMode(KindCRig& rig) {
        rig.regen->set_enabled(false);
        RegisterStatus(KindCRig::DefaultId)->ScriptFlag = true;
    }
    // The rig started in the downed state (its status keeps it lying).
    static void Downed(KindCRig& rig) {
        rig.regen->set_enabled(false);
        RegisterStatus(KindCRig::DefaultId)->KeepsPosition = true;
    }
    // Whether the animator shows the animation once it has taken the requested cross-fade (a
    // cross-fade under way counts for the state it fades to).
    static bool Shows(const KindCRig& rig, int index) {
        rig.animator->Update(0.0f);
        if (rig.animator->IsInTransition(0))
            return KindCState::IsAnimation(rig.animator->GetNextAnimatorStateInfo(0), index);
        return KindCState::IsAnimation(rig.animator->GetCurrentAnimatorStateInfo(0), index);
    }
    static float NormalizedTime(const KindCRig& rig) {
        rig.animator->Update(0.0f);
        return rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime();
    }
    static void FinishAnimation(const KindCRig& rig) { rig.animator->Update(5.0f); }
    static void Updates(const KindCRig& rig, int n) {
        for (int i = 0; i < n; ++i) rig.Machine().Update();
    }
    static GroundSurfaceEffects& Relay(const KindCRig& rig) { return *rig.status->EventRelay; }
    // The machine's state of class S.
    template <class S>
    static const S* StateOf(const KindCRig& rig) {
        for (const auto& state : rig.Machine().States())
            if (typeid(*state) == typeid(S)) return static_cast<const S*>(state.get());
        return nullptr;
    }
    static Vector3 Velocity(const KindCRig& rig) { return rig.rigidbody->velocity(); }
};

}  // namespace kindctest
