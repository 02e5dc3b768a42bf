#pragma once

#include "states/kinda/skills/KindAShotState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <any>
#include <memory>

namespace tween {
class Tween;
}

namespace orvane {

class AttackHitCollider;
class HitDefinition;

// Kind 12, event 23: faces the battle's player unit until it throws; the hit cue hides the weapon
// (variant part 1) and sends a box hitbox riding on a carrier effect Reach units along the owner's
// forward in a second and back in another, turning once at the far point so that targets hit on
// the way out can be hit again. Signal B freezes the animator until the return, which shows the
// weapon again, re-enables the animator and removes that boomerang's own carrier and hitbox (a
// second throw's boomerang flies on meanwhile). No root motion.
class ActionState23_11 : public KindAShotState<skillform::Shot23, false> {
public:
    static constexpr const char* HitboxName = "BoomerangHitBox";
    static constexpr const char* CarrierName = "BoomerangCarrier";
    static constexpr float Reach = 10.0f;
    static constexpr float LegSeconds = 1.0f;

    // One boomerang in flight, shared by its tween's callbacks.
    struct Boomerang {
        std::weak_ptr<tween::Tween> Tween;
        bool Turned = false;
        engine::Ref<PooledEffect> Carrier;
        engine::Ref<AttackHitCollider> Collider;
        engine::Ref<KindACharacter> Owner;
    };

    const engine::Ref<engine::GameObject>& HitboxObject() const { return hitboxObject; }

    void Throw(const std::shared_ptr<HitDefinition>& cue);
    void Freeze();

protected:
    void OnExit() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnRelayEvent1(const std::any& payload) override { Throw(KindASkillActs::HitCue(payload)); }
    void OnRelayTick2() override { Freeze(); }

private:
    // Weapon shown, animator running.
    static void Restore(KindACharacter& owner);

    engine::Ref<engine::GameObject> hitboxObject;
};

}  // namespace orvane
