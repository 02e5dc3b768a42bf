#pragma once

#include "states/kinda/skills/KindAShotState.h"

#include "presentation/scene/PrefabList.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <any>
#include <memory>

namespace orvane {

class AttackSpec;
class HitDefinition;

// Kind 21: takes element 0 of the owner's prefab list into the hand (signal A), faces the battle's
// player unit while holding it, and lobs it at the unit on the hit cue: the impulse is the offset to
// the unit plus LobHeight up, unnormalised. The object deals no hit itself; its first obstacle touch
// removes it, shakes the camera and places the impact effect and a timed impact hitbox two units
// above the touch point.
class ActionState23_09 : public KindAShotState<SkillForm{.Entry = 61, .Gauge = SkillGauge::CostB, .EntryProfile = 5}> {
public:
    static constexpr const char* BoneName = "HandBone";
    static constexpr float ImpactRise = 2.0f;

    float lobHeight = 3.0f;

    const engine::Ref<engine::GameObject>& ThrownObject() const { return thrownObject; }
    float ReleaseTime() const { return *releaseTime; }

    void TakeUp();
    void Release(const std::shared_ptr<HitDefinition>& cue);
    // A thrown object's touch at p with its attack s: removes that object and places the impact
    // (the effect only without an attack).
    static void ThrowImpact(const engine::Ref<KindACharacter>& owner, const engine::Ref<engine::GameObject>& thrown,
                            float releaseTime, const engine::Vector3& p, const std::shared_ptr<AttackSpec>& s);

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnRelayTick1() override { TakeUp(); }
    void OnRelayEvent1(const std::any& payload) override { Release(KindASkillActs::HitCue(payload)); }

private:
    engine::Ref<PrefabList> prefabSource;
    engine::Ref<engine::GameObject> thrownObject;
    engine::AnimatorStateInfo lastStateInfo;
    // Shared with the impacts, which may come after the state has been left.
    std::shared_ptr<float> releaseTime = std::make_shared<float>(0.0f);
};

}  // namespace orvane
