#pragma once

#include "states/kinda/skills/KindASkillActs.h"
#include "states/kinda/skills/KindASkillState.h"

#include "presentation/scene/PrefabList.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <any>
#include <memory>

namespace orvane {

class HitDefinition;

// Kind 21: the state-22 skill action that takes an object from the owner's prefab list onto its
// hand bone (either signal of the animation), keeps facing the battle's player unit while holding
// it (a character of the player's side never turns), and throws it at its target on the hit cue.
// The thrown object lives at most a second; its end shakes the camera, spawns the impact effect and
// places a hitbox there that is removed after the cue's end time less the release time.
class ActionState22_10 : public KindASkillState<22, SkillForm{.Entry = 60, .Gauge = SkillGauge::CostA, .EntryProfile = 5}> {
public:
    // The owner's child the object is constrained to.
    static constexpr const char* BoneName = "HandBone";
    static constexpr const char* ImpactHitboxName = KindASkillActs::ImpactHitboxName;
    static constexpr const char* ImpactEffectName = KindASkillActs::ImpactEffectName;
    static constexpr int32_t PrefabIndex = 1;
    static constexpr float ThrowImpulse = 5.0f;
    static constexpr float ThrownLifetime = 1.0f;

    const engine::Ref<engine::ParentConstraint>& HeldObject() const { return heldObject; }
    float ReleaseTime() const { return *releaseTime; }

    void TakeUp();
    void Throw(const std::shared_ptr<HitDefinition>& definition);

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnRelayTick1() override { TakeUp(); }
    void OnRelayTick2() override { TakeUp(); }
    void OnRelayEvent1(const std::any& payload) override;

private:
    engine::Ref<engine::ParentConstraint> heldObject;
    engine::Ref<PrefabList> prefabSource;
    // Shared with the callbacks of a throw, which may run after the state has been left.
    std::shared_ptr<float> releaseTime = std::make_shared<float>(0.0f);
    engine::AnimatorStateInfo lastStateInfo;
};

}  // namespace orvane
