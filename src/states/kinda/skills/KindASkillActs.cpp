/*
 * Builds the attacks, hitboxes and effects of the skill actions and moves the shots they fire. A
 * cue record taken from an event payload supplies offset, size and timing, OwnerAttack joins it
 * with the owner's stats, and the result arms either a moving trigger box or a standing impact
 * area. Shots and impacts then live on game timers, not on the state that began them: the timer
 * callbacks hold their own references and test them before use, since the objects can be destroyed
 * earlier.
 */
#include "states/kinda/skills/KindASkillActs.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/utilities/CharacterUtil.h"
#include "gameplay/GameLayers.h"
#include "character/hits/HitBox.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/core/objects/TransformUtil.h"
#include "presentation/effects/EffectPool.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/TimerManager.h"
#include "states/kinda/skills/KindASkillState.h"

#include "rendering/highlight/HighlightEffect.h"

#include "engine/animation/ConstraintSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"

#include <limits>
#include <utility>

namespace orvane {

engine::Vector3 KindASkillActs::PlayerUnitPosition() {
    return GlobalGameState::BattleHub()->GetPlayerUnit()->transform()->position();
}

void KindASkillActs::FaceOnX(KindACharacter& owner, float x) {
    const float ox = owner.transform()->position().x;
    // Written as two comparisons so that NaN leaves here as well. Without this exit, an equal or
    // NaN x would fall into the 270 case below.
    if (!(x > ox) && !(x < ox)) return;
    const float yaw = x > ox ? 90.0f : 270.0f;
    TransformUtil::SetRotation(owner.transform(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), true);
}

void KindASkillActs::FacePlayerUnit(KindACharacter& owner) {
    // The tag is tested first, so a player-side owner returns without the battle or its player
    // unit being looked up.
    if (owner.CompareTag(CharacterBase::kPlayerSideTag)) return;
    FaceOnX(owner, PlayerUnitPosition().x);
}

// The attack is put together anew on each call, so it carries the strength and level the owner has
// at that moment. The const_cast is needed because the attack's reference is to a non-const
// character; nothing here changes the owner through it.
std::shared_ptr<AttackSpec> KindASkillActs::OwnerAttack(const KindACharacter& owner,
                                                        const std::shared_ptr<HitDefinition>& cue) {
    if (!owner.Components || !owner.Components->Component)
        throw engine::NullReferenceException("The character has no character component.");
    const CharacterComponent& component = *owner.Components->Component;
    if (!component.Strength) throw engine::NullReferenceException("The character has no strength stat.");
    return std::make_shared<AttackSpec>(cue, component.Calculator->WeaponKindValue(), component.Strength->Value(),
                                        KindASkillParts::Level(owner),
                                        engine::Ref<CharacterBase>(const_cast<KindACharacter*>(&owner)), nullptr);
}

// The pointer form of any_cast gives null for a wrong type where the reference form would throw
// bad_any_cast, so both bad cases end in the same exception. The type must match exactly: a
// payload holding a raw HitDefinition pointer is refused. The returned pointer is never null.
std::shared_ptr<HitDefinition> KindASkillActs::HitCue(const std::any& payload) {
    const auto* cue = std::any_cast<std::shared_ptr<HitDefinition>>(&payload);
    if (!cue || !*cue) throw engine::NullReferenceException("A hit cue without its record.");
    return *cue;
}

std::shared_ptr<EventRecordB> KindASkillActs::EffectCue(const std::any& payload) {
    const auto* cue = std::any_cast<std::shared_ptr<EventRecordB>>(&payload);
    if (!cue || !*cue) throw engine::NullReferenceException("An effect cue without its record.");
    return *cue;
}

engine::Ref<AttackHitCollider> KindASkillActs::MakeHitbox(const std::string& name, const KindACharacter& owner,
                                                          const std::shared_ptr<HitDefinition>& cue) {
    // Built before the object is created, so an owner without its component or strength stat
    // throws without leaving an empty object in the scene. Position and scale are not set here;
    // FireFromSide, for one, sets both afterwards.
    std::shared_ptr<AttackSpec> attack = OwnerAttack(owner, cue);
    const engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
    object->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
    const engine::Ref<AttackHitCollider> collider = object->AddComponent<AttackHitCollider>();
    collider->Activate(std::move(attack));
    return collider;
}

void KindASkillActs::BindSource(engine::ParentConstraint& constraint, const engine::Ref<engine::Transform>& source) {
    const engine::ConstraintSource bound(source, 1.0f);
    // SetSource needs an existing slot, so a constraint with no sources gets its first one through
    // AddSource. Binding again replaces slot 0 and does not pile up sources.
    if (constraint.sourceCount() > 0) constraint.SetSource(0, bound);
    else constraint.AddSource(bound);
}

void KindASkillActs::HoldOnBone(KindACharacter& owner, engine::ParentConstraint& constraint, const char* bone,
                                bool keepWorldPose) {
    HighlightEffect& highlight = *owner.Link.Checked().Highlight;
    const engine::Ref<engine::Transform> root = owner.transform();
    // Only direct children are searched, and the loop does not stop at a match: with two children
    // of the same name the later one ends up as the source. With no match the object stays where
    // it was, and the highlight is still refreshed.
    for (int i = 0; i < root->childCount(); ++i) {
        const engine::Ref<engine::Transform> child = root->GetChild(i);
        if (child->name() != bone) continue;
        constraint.transform()->SetParent(highlight.transform(), keepWorldPose);
        BindSource(constraint, child);
        // Comes after SetParent, because keepWorldPose would otherwise leave the object at its old
        // world position.
        constraint.transform()->set_localPosition(engine::Vector3::zero());
    }
    highlight.Refresh(true);
}

engine::Ref<PooledEffect> KindASkillActs::SpawnCueEffect(KindACharacter& owner, const EventRecordB& cue) {
    const engine::Transform& transform = *owner.transform();
    engine::Vector3 position = transform.TransformPoint(cue.VectorA);
    engine::Ref<engine::GameObject> parent;
    // The effect needs a world position when it is free and a local one when it has a parent. For
    // an unrotated, unscaled owner at (5, 0, 0) and an offset of (1, 2, 0), that is (6, 2, 0) when
    // free and (1, 2, 0) under the owner.
    if (cue.Int6 != 0) {
        position = cue.VectorA;
        parent = owner.gameObject();
    }
    const engine::Vector3 rotation = transform.eulerAngles() + cue.VectorB;
    return EffectPool::Instance()->Spawn(cue.Reference4, position, rotation, cue.VectorC, parent, false);
}

engine::Ref<engine::GameObject> KindASkillActs::ImpactArea(const std::string& name, const KindACharacter& owner,
                                                           const std::shared_ptr<HitDefinition>& cue,
                                                           const engine::Vector3& p) {
    if (!cue) throw engine::NullReferenceException("A hit area without its hit cue.");
    const engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
    object->set_layer(GameLayers::Hitbox());
    object->transform()->set_position(p);
    object->transform()->set_localScale(cue->VectorB);
    const engine::Ref<HitBox> box = object->AddComponent<HitBox>();
    // Armed now and disarmed after the cue's active duration (its field 12, a re-hit delay elsewhere);
    // the caller's timer removes the object later.
    box->Activate(OwnerAttack(owner, cue), true, 0.0f);
    box->DisarmAfter(cue->Duration);
    box->SetShape(engine::Vector3::zero(), cue->VectorB, p);
    return object;
}

void KindASkillActs::Impact(const engine::Ref<KindACharacter>& owner, const std::shared_ptr<HitDefinition>& definition,
                            float releaseTime, const engine::Vector3& p) {
    const CharacterParams& params = KindASkillParts::Params(*owner);
    GlobalGameState::CameraService()->Shake(params.ImpactShakeFrames, 1.0f, 1.0f);
    EffectPool::Instance()->Spawn(ImpactEffectName, p, engine::Vector3::zero(), engine::Vector3::one(), {}, false);
    // Without a definition the impact is for show only: the shake and the effect have already run,
    // and no hitbox or timer is made.
    if (!definition) return;

    const engine::Ref<engine::GameObject> object = ImpactArea(ImpactHitboxName, *owner, definition, p);
    const std::shared_ptr<GameTimer> timer = GlobalGameState::Timers()->CreateTimer();
    // Value4 counts from the same start as releaseTime, so the time already spent is taken off:
    // 1.2 with a release at 0.5 leaves the hitbox 0.7 seconds.
    timer->Start(definition->Value4 - releaseTime);
    timer->Completed += [object](GameTimer&, const std::any&) {
        if (object) engine::Object::Destroy(object.get());
    };
}

// Start reads this once per shot, and StepShot does not scale its distance by it, so the interval
// also sets the speed: a step of 0.3 every 0.02 seconds is about 15 units per second.
float ShotMover::Interval() {
    const float frame = engine::Time::deltaTime();
    return frame > 0.0f ? frame : engine::Time::fixedDeltaTime();
}

std::shared_ptr<ShotMover::Shot> ShotMover::StartEndless(const engine::Ref<KindACharacter>& owner,
                                                         engine::Ref<engine::GameObject> hitbox,
                                                         engine::Ref<PooledEffect> effect, StepField step) {
    // The huge duration keeps the timer from completing in play, so the shot's end rests on the
    // test at the top of StepShot.
    return Start(owner, std::move(hitbox), std::move(effect), step, std::numeric_limits<float>::max(), true);
}

std::shared_ptr<ShotMover::Shot> ShotMover::StartTimed(const engine::Ref<KindACharacter>& owner,
                                                       engine::Ref<engine::GameObject> hitbox,
                                                       engine::Ref<PooledEffect> effect, StepField step, float duration,
                                                       bool ownHeading) {
    return Start(owner, std::move(hitbox), std::move(effect), step, duration, false, ownHeading);
}

ShotMover::Shot ShotMover::FireFromSide(KindACharacter& owner, const std::shared_ptr<HitDefinition>& cue,
                                        const char* effectName, const char* hitboxName, StepField step) {
    const engine::Vector3 o = cue->VectorA;
    const engine::Vector3 p = owner.transform()->position();
    // With the owner at (10, 0, 0) and an offset of (1, 2, 3), the shot starts at (13, 2, 1),
    // whichever way the owner faces.
    const engine::Vector3 start(p.x + o.z, p.y + o.y, p.z + o.x);
    const bool positive = CharacterUtil::IsFacingPositiveX(owner.transform()->eulerAngles().y);
    Shot shot;
    shot.Owner = engine::Ref<KindACharacter>(&owner);
    shot.Step = step;
    shot.Effect = EffectPool::Instance()->Spawn(effectName, start, engine::Vector3(0.0f, positive ? 0.0f : 180.0f, 0.0f),
                                                engine::Vector3::one(), {}, false);
    shot.Hitbox = KindASkillActs::MakeHitbox(hitboxName, owner, cue)->gameObject();
    shot.Hitbox->transform()->set_position(shot.Effect->transform()->position());
    shot.Hitbox->transform()->set_localScale(cue->VectorB);
    // The returned shot is a separate copy that shares the hitbox, effect and timer with the
    // moving one. Changing its Step or OwnHeading does not alter the flight, but destroying its
    // hitbox ends it.
    if (const auto moving = StartEndless(shot.Owner, shot.Hitbox, shot.Effect, step)) shot.Timer = moving->Timer;
    return shot;
}

// The timer is not touched here. For an endless shot the next step finds the hitbox gone, releases
// the timer and returns before it could move the effect that was just deactivated.
void ShotMover::End(const Shot& shot) {
    if (shot.Hitbox) engine::Object::Destroy(shot.Hitbox.get());
    if (shot.Effect) shot.Effect->Deactivate();
}

std::shared_ptr<ShotMover::Shot> ShotMover::Start(const engine::Ref<KindACharacter>& owner,
                                                  engine::Ref<engine::GameObject> hitbox, engine::Ref<PooledEffect> effect,
                                                  StepField step, float duration, bool endless, bool ownHeading) {
    const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    std::shared_ptr<GameTimer> timer = timers ? timers->CreateTimer() : nullptr;
    if (!timer) return nullptr;
    auto shot = std::make_shared<Shot>(Shot{owner, std::move(hitbox), std::move(effect), step, {}, ownHeading});
    // Set before the timer starts, so that a step can find the timer it has to release.
    shot->Timer = timer;
    // The timer owns the shot through its step; the shot names its timer weakly.
    timer->StartWithInterval(duration, Interval(), [shot, endless] { StepShot(*shot, endless); });
    if (!endless) {
        timer->Completed += [shot](GameTimer&, const std::any&) {
            if (shot->Hitbox) engine::Object::Destroy(shot->Hitbox.get());
        };
    }
    return shot;
}

void ShotMover::StepShot(Shot& shot, bool endless) {
    if (endless && (!shot.Hitbox || !shot.Owner)) {
        // The locked pointer keeps the timer alive through its own release, which happens inside
        // that timer's callback. If the timer manager is already gone, the timer is disposed of
        // directly.
        if (const std::shared_ptr<GameTimer> timer = shot.Timer.lock()) {
            if (const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers()) timers->ReleaseTimer(*timer);
            else timer->Dispose();
        }
        return;
    }
    // A timed shot that lost its owner stands still until its duration is over; one with its own
    // heading has no direction left once its hitbox is gone.
    if (!shot.Owner || (shot.OwnHeading && !shot.Hitbox)) return;
    // Without OwnHeading the direction is the owner's at this step, so an owner that turns also
    // turns a shot already in flight.
    const engine::Vector3 heading = shot.OwnHeading ? shot.Hitbox->transform()->forward() : shot.Owner->transform()->forward();
    const engine::Vector3 step = heading * (KindASkillParts::Params(*shot.Owner).*shot.Step);
    // Both objects move by the same step from their own positions, which keeps the distance
    // between them. Each is tested alone, as a timed shot can go on with just one of them.
    if (shot.Effect) shot.Effect->transform()->set_position(shot.Effect->transform()->position() + step);
    if (shot.Hitbox) shot.Hitbox->transform()->set_position(shot.Hitbox->transform()->position() + step);
}

}  // namespace orvane
