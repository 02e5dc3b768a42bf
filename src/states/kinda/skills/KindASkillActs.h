#pragma once

#include "gameplay/stats/CharacterParams.h"
#include "presentation/effects/PooledEffect.h"
#include "states/kinda/KindACharacter.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <any>
#include <memory>
#include <string>

namespace orvane {

class AttackHitCollider;
class AttackSpec;
class EventRecordB;
class GameTimer;
class HitDefinition;

// What the kind-A skill actions that throw, lob and shoot do alike.
struct KindASkillActs {
    static constexpr const char* ImpactHitboxName = "ThrowImpactHitBox";
    static constexpr const char* ImpactEffectName = "ThrowImpact";

    // The battle's player unit's position; a missing battle or unit is a null access.
    static engine::Vector3 PlayerUnitPosition();
    // Yaw 90 when x lies ahead on +X, 270 when behind; the same x (or one not comparable) leaves the
    // rotation alone.
    static void FaceOnX(KindACharacter& owner, float x);
    // Faces the battle's player unit by x; a player-tagged owner never turns.
    static void FacePlayerUnit(KindACharacter& owner);
    // The owner's attack from a hit cue: its weapon kind, strength and level.
    static std::shared_ptr<AttackSpec> OwnerAttack(const KindACharacter& owner, const std::shared_ptr<HitDefinition>& cue);
    // The hit cue a relay event carries; anything else is a null access.
    static std::shared_ptr<HitDefinition> HitCue(const std::any& payload);
    // The effect cue a relay event carries; anything else is a null access.
    static std::shared_ptr<EventRecordB> EffectCue(const std::any& payload);
    // A new object with a trigger box and an attack collider armed with the owner's attack.
    static engine::Ref<AttackHitCollider> MakeHitbox(const std::string& name, const KindACharacter& owner,
                                                     const std::shared_ptr<HitDefinition>& cue);
    // Puts the object under the owner's highlight with source 0 of its constraint bound to the owner's
    // children named bone (weight 1; a constraint without a source slot gets one), placed at zero,
    // then has the outline take the object in. keepWorldPose is the re-parenting's world-position-stays
    // flag: the object keeps its world rotation and scale under the highlight, or keeps its local ones.
    static void HoldOnBone(KindACharacter& owner, engine::ParentConstraint& constraint, const char* bone,
                           bool keepWorldPose);
    // Sets source 0 of the constraint (adding the slot when there is none) with weight 1.
    static void BindSource(engine::ParentConstraint& constraint, const engine::Ref<engine::Transform>& source);
    // A hit area at p on the hitbox layer: scaled and shaped to the cue's size, with the owner's
    // attack armed with the cue's re-hit delay.
    static engine::Ref<engine::GameObject> ImpactArea(const std::string& name, const KindACharacter& owner,
                                                      const std::shared_ptr<HitDefinition>& cue, const engine::Vector3& p);
    // An impact at p: the camera shakes for the owner's impact frames, the impact effect plays, and,
    // with a cue, a hitbox of the cue's size and the owner's attack is placed there, removed after
    // the cue's end time less releaseTime.
    static void Impact(const engine::Ref<KindACharacter>& owner, const std::shared_ptr<HitDefinition>& cue,
                       float releaseTime, const engine::Vector3& p);
    // Spawns an effect cue's effect: at the owner's local offset, or, attached, at the offset under
    // the owner; turned by the owner's angles plus the cue's.
    static engine::Ref<PooledEffect> SpawnCueEffect(KindACharacter& owner, const EventRecordB& cue);
};

// One shot moved by its own game timer: at every interval its hitbox and effect step along the
// owner's current forward (or, with OwnHeading, the hitbox along its own forward) by a distance of
// the owner's parameters, read at each step. An endless
// shot ends (its timer released) at the first step after its hitbox is gone; a timed shot ends
// when its duration is over, destroying its hitbox (its effect is left as it is). A shot works on
// its own objects only, whatever the state that fired it holds later.
class ShotMover {
public:
    using StepField = float CharacterParams::*;

    struct Shot {
        engine::Ref<KindACharacter> Owner;
        engine::Ref<engine::GameObject> Hitbox;
        engine::Ref<PooledEffect> Effect;
        StepField Step = &CharacterParams::ProjectileStepB;
        std::weak_ptr<GameTimer> Timer;
        bool OwnHeading = false;
    };

    // The interval of a shot fired now: this frame's time, or the fixed step when the frame took
    // no time (a zero interval would step once and never reach the end test).
    static float Interval();

    // Starts an endless shot; null when the run's timers gave no game timer (the shot stands).
    static std::shared_ptr<Shot> StartEndless(const engine::Ref<KindACharacter>& owner, engine::Ref<engine::GameObject> hitbox,
                                              engine::Ref<PooledEffect> effect, StepField step);
    // Starts a shot of a fixed duration, whose end destroys the hitbox.
    static std::shared_ptr<Shot> StartTimed(const engine::Ref<KindACharacter>& owner, engine::Ref<engine::GameObject> hitbox,
                                            engine::Ref<PooledEffect> effect, StepField step, float duration,
                                            bool ownHeading = false);
    // Fires an endless shot from beside the owner at position p: the effect at (p.x + o.z, p.y + o.y,
    // p.z + o.x) for the cue's offset o (crosswise and not mirrored), turned 180 about y unless the
    // owner faces +X, with a trigger hitbox of the owner's attack at the effect's position, scaled
    // to the cue's size. The effect and hitbox are in the result even when no timer moves them.
    static Shot FireFromSide(KindACharacter& owner, const std::shared_ptr<HitDefinition>& cue, const char* effectName,
                             const char* hitboxName, StepField step);
    // Ends a shot at once: its hitbox destroyed, its effect back in the pool.
    static void End(const Shot& shot);

private:
    static std::shared_ptr<Shot> Start(const engine::Ref<KindACharacter>& owner, engine::Ref<engine::GameObject> hitbox,
                                       engine::Ref<PooledEffect> effect, StepField step, float duration, bool endless,
                                       bool ownHeading = false);
    static void StepShot(Shot& shot, bool endless);
};

}  // namespace orvane
