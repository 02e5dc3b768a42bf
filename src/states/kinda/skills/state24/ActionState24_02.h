#pragma once

#include "states/kinda/skills/KindAShotState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

class HitDefinition;

// Kind 9 (outline profile 5; no command is passed on): signal A takes element 0 of the owner's
// prefab list onto the first direct child named HandBone; the hit cue throws it sideways along its
// own right vector (toward +X facing, else against it) at 6 units per second. The projectile hurts
// nobody: its first touch of the ground tag destroys it and leaves, at the contact point (1 unit
// toward -Z when thrown facing +X), a hit area of the cue's size and the impact effect; the area is
// removed once the effect stops playing. Each throw lands with its own projectile. A projectile
// taken again before a throw replaces the one in the hand; exit destroys the one in the hand and
// those still in flight.
class ActionState24_02 : public KindAShotState<skillform::WithProfile(skillform::Shot24, 5), true, 24> {
public:
    static constexpr const char* BoneName = "HandBone";
    static constexpr const char* ImpactAreaName = "ProjectileImpactArea";
    static constexpr const char* ImpactEffectName = KindASkillActs::ImpactEffectName;
    static constexpr int32_t PrefabIndex = 0;
    // The throw speed over the length of the direction vector.
    static constexpr float ThrowSpeed = 6.0f;

    const engine::Ref<engine::GameObject>& Projectile() const { return projectile; }

    void TakeInHand();
    void Throw(const std::shared_ptr<HitDefinition>& definition);
    // The hit area at q: on the hitbox layer, scaled and shaped to the definition's size, armed with
    // the owner's attack.
    engine::Ref<engine::GameObject> CreateImpactArea(const std::shared_ptr<HitDefinition>& definition,
                                                     const engine::Vector3& q) const;

protected:
    void OnExit() override;
    void OnRelayTick1() override { TakeInHand(); }
    void OnRelayEvent1(const std::any& payload) override { Throw(KindASkillActs::HitCue(payload)); }
    void HandleCommand(int32_t /*command*/) override {}

private:
    engine::Ref<engine::GameObject> projectile;
    bool inHand = false;
    // The run's thrown projectiles, destroyed on exit while still in flight.
    std::vector<engine::Ref<engine::GameObject>> thrown;
};

}  // namespace orvane
