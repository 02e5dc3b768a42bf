#pragma once

#include "states/kinda/skills/KindAShotState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <any>
#include <memory>
#include <vector>

namespace orvane {

class EventRecordB;
class HitDefinition;

// Kind 20: the hit cue builds a box hitbox under the owner (the cue's offset, rotation and size);
// the effect cue spawns an effect that is kept at the owner's position; signal B releases both as
// a shot that steps ProjectileStepA along the owner's current forward every interval of its timer
// (the hitbox stays the owner's child) until the hitbox is gone. Leaving ends the run's shots.
class ActionState23_14 : public KindAShotState<skillform::Shot23> {
public:
    static constexpr const char* HitboxName = "HeldShotHitBox";

    const engine::Ref<engine::GameObject>& HitboxObject() const { return hitboxObject; }
    const engine::Ref<PooledEffect>& FollowEffect() const { return followEffect; }
    bool EffectFollows() const { return effectFollows; }

    void BuildHitbox(const std::shared_ptr<HitDefinition>& cue);
    void SpawnFollowEffect(const EventRecordB& cue);
    void Release();

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnRelayEvent1(const std::any& payload) override { BuildHitbox(KindASkillActs::HitCue(payload)); }
    void OnRelayEvent2(const std::any& payload) override { SpawnFollowEffect(*KindASkillActs::EffectCue(payload)); }
    void OnRelayTick2() override { Release(); }

private:
    engine::Ref<PooledEffect> followEffect;
    engine::Ref<engine::GameObject> hitboxObject;
    bool effectFollows = false;
    std::vector<std::shared_ptr<ShotMover::Shot>> shots;
};

}  // namespace orvane
