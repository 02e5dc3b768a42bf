/*
 * Carries out the attacks of the animator states it was given. Relayed payloads are unpacked into
 * cues, and a cue naming a served state becomes a hit box, a box cast, a projectile, an effect or
 * a sound. OnHitCue picks the form of attack from the owner's kind and the cue's state, and
 * MakeSpec bundles the cue with the owner's power. OnAnimatorState closes hit boxes as their
 * windows pass. OnEnter and OnExit bracket the attack: the first records the attacking flag, the
 * second clears the logs, boxes and effects gathered in between.
 */
#include "character/hits/AttackHitModule.h"

#include "character/animation/CharacterAnimation.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/machine/CharacterStateSupport.h"
#include "character/status/EffectKindSet.h"
#include "foundation/hits/HitSideFilter.h"
#include "gameplay/GameLayers.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/PooledEffect.h"
#include "presentation/time/TimerManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <limits>

namespace orvane {

namespace {

// The states in which OnEnter raises the owner's attacking flag and a player-side owner earns the
// first meal bonus in AttackPower.
bool IsAttackStateId(int32_t id) { return id == 22 || id == 23 || id == 24 || id == 29; }

// The index is not checked here, so it must lie within the state name table.
const std::string& Entry(int index) { return CharacterAnimation::StateNames()[static_cast<size_t>(index)]; }

// Throws instead of returning null, so callers can use the result unchecked.
CharacterComponent& ComponentOf(const CharacterBase& character) {
    if (!character.Components || !character.Components->Component)
        throw engine::NullReferenceException("AttackHitModule: the character has no character component.");
    return *character.Components->Component;
}

// The meal bonus of one parameter kind: the modifier slot's rate plus the current meal's rate.
float MealBonus(int32_t kind) {
    // Both rates are fractions of the power and add up: 0.1 and 0.05 give 0.15.
    auto registry = CharacterStatusRegistry::Instance();
    return registry->MealModifier(kind).Rate + registry->GetMealEffectRate(kind);
}

// A character without a component, or whose status does not implement IRangeFlags, counts as not
// depleted and can still be struck by BoxCastHit.
bool IsDepleted(const CharacterBase& character) {
    if (!character.Components || !character.Components->Component) return false;
    const auto* life = dynamic_cast<const IRangeFlags*>(character.Components->Component->Status.get());
    return life && life->IsDepleted();
}

}  // namespace

AttackHitModule::AttackHitModule(engine::Ref<CharacterBase> owner, float factor, std::vector<std::string> stateNames)
    : AttackHitModule(std::move(owner), factor, false, std::move(stateNames)) {}

AttackHitModule::AttackHitModule(engine::Ref<CharacterBase> owner, float factor, bool suppressEffects,
                                 std::vector<std::string> stateNames)
    : HitFactor(factor), ModuleStateNames(std::move(stateNames)), Owner(std::move(owner)),
      SuppressEffects(suppressEffects) {}

// Types 0 to 4 give red, blue, green, yellow and grey; other values give black with zero alpha.
engine::Color AttackHitModule::CueColor(int32_t type) {
    switch (type) {
        case 0: return {1.0f, 0.0f, 0.0f, 1.0f};
        case 1: return {0.0f, 0.0f, 1.0f, 1.0f};
        case 2: return {0.0f, 1.0f, 0.0f, 1.0f};
        case 3: return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        case 4: return {0.5f, 0.5f, 0.5f, 1.0f};
        default: return {0.0f, 0.0f, 0.0f, 0.0f};
    }
}

// The match is exact and case-sensitive, and a module built without names serves no cue at all.
bool AttackHitModule::Serves(const std::string& stateName) const {
    return std::find(ModuleStateNames.begin(), ModuleStateNames.end(), stateName) != ModuleStateNames.end();
}

bool AttackHitModule::ServesEntry(int index) const { return Serves(Entry(index)); }

bool AttackHitModule::OwnerIsPlayer() const { return Owner->CompareTag(CharacterBase::kPlayerSideTag); }

// Strength without meal bonuses. Box casts and projectiles use it directly, while spawned hit
// boxes go through AttackPower.
int32_t AttackHitModule::BasePower() const {
    CharacterComponent& component = ComponentOf(*Owner);
    if (!component.Strength) throw engine::NullReferenceException("AttackHitModule: the owner has no strength stat.");
    return component.Strength->Value();
}

// Only player-side owners get the bonuses. The first depends on the owner's current state, the
// second on the states this module serves, whichever state is current.
int32_t AttackHitModule::AttackPower() const {
    int32_t power = BasePower();
    const bool player = OwnerIsPlayer();
    if (player && IsAttackStateId(Owner->CurrentStateId()))
        power += engine::Mathf::RoundToInt(static_cast<float>(power) * MealBonus(10));
    // The second bonus builds on the raised power: 100 with rates of 0.2 and 0.1 becomes 120, then
    // 132.
    if (player && (ServesEntry(42) || ServesEntry(43)))
        power += engine::Mathf::RoundToInt(static_cast<float>(power) * MealBonus(13));
    return power;
}

int32_t AttackHitModule::VariantKind() const { return ComponentOf(*Owner).Calculator->WeaponKindValue(); }

// The weapon kind is read at the moment of the call, so each spec is made with the kind that
// applies when its cue fires.
std::shared_ptr<AttackSpec> AttackHitModule::MakeSpec(const std::shared_ptr<HitDefinition>& cue, int32_t power) const {
    return std::make_shared<AttackSpec>(cue, VariantKind(), power, HitFactor, Owner, CueEffects);
}

// --- module hooks ------------------------------------------------------------------------------------

void AttackHitModule::OnEnter() {
    // Recorded before the flag is raised; otherwise OnExit could not tell whether the owner was
    // already attacking.
    WasAttacking = Owner->IsAttacking();
    if (IsAttackStateId(Owner->CurrentStateId())) Owner->SetIsAttacking(true);
    if (OwnerIsPlayer()) {
        CharacterComponent& component = ComponentOf(*Owner);
        if (!component.PassiveSet) throw engine::NullReferenceException("AttackHitModule: the owner has no passive set.");
        component.PassiveSet->ApplyKind20();
    }
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a payload of
// another type, or one holding a null record, is ignored. The type must be exactly the shared
// pointer that was wrapped.
void AttackHitModule::OnRelayEvent1(const std::any& payload) {
    if (const auto* cue = std::any_cast<std::shared_ptr<HitDefinition>>(&payload); cue && *cue) OnHitCue(*cue);
}

// The record goes on by reference because it is used at once; hit cues keep their shared pointer
// since they become map keys and parts of specs.
void AttackHitModule::OnRelayEvent2(const std::any& payload) {
    if (const auto* cue = std::any_cast<std::shared_ptr<EventRecordB>>(&payload); cue && *cue) OnEffectCue(**cue);
}

void AttackHitModule::OnRelayEvent3(const std::any& payload) {
    if (const auto* cue = std::any_cast<std::shared_ptr<EventRecordC>>(&payload); cue && *cue) OnSoundCue(**cue);
}

void AttackHitModule::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // Finished cues are collected first, because erasing from the map inside the loop would
    // invalidate its iterator.
    std::vector<std::shared_ptr<HitDefinition>> closed;
    for (const auto& [cue, box] : ActiveHitBoxes) {
        if (!box) {
            closed.push_back(cue);
        } else if (cue->WindowFlag) {
            // Value4 is on the scale of normalized time, so the remainder times the state's length
            // gives the delay: 0.6 at time 0.4 in a state of length 2 leaves 0.4. The box is
            // scheduled once and then no longer tracked, so OnExit leaves it to that delay.
            box->DestroyAfter((cue->Value4 - info.normalizedTime()) * info.length());
            closed.push_back(cue);
        } else {
            // The name test keeps the normalized time of a state this module does not serve from
            // closing the box.
            for (const std::string& name : ModuleStateNames) {
                if (cue->Value4 <= info.normalizedTime() && info.IsName(name)) {
                    // Checking the last entry is enough to avoid duplicates, since one cue's
                    // additions are consecutive.
                    if (closed.empty() || closed.back() != cue) closed.push_back(cue);
                    box->DestroySelf();
                }
            }
        }
    }
    for (const auto& cue : closed) ActiveHitBoxes.erase(cue);
}

void AttackHitModule::OnExit() {
    const engine::Ref<engine::GameObject> owner = Owner->gameObject();
    for (const auto& log : OwnLogs)
        if (log) log->Clear(owner);
    // The logs touched by spawned boxes are cleared too, skipping those already handled through
    // OwnLogs.
    for (const SpawnedBox& spawned : SpawnedHitBoxes)
        for (const auto& log : *spawned.TouchedLogs)
            if (log && std::find(OwnLogs.begin(), OwnLogs.end(), log) == OwnLogs.end()) log->Clear(owner);
    for (const auto& [cue, box] : ActiveHitBoxes)
        if (box) engine::Object::Destroy(box->gameObjectPtr());
    for (const auto& effect : ProjectileEffects)
        if (effect) effect->Deactivate();
    ActiveHitBoxes.clear();
    OwnLogs.clear();
    SpawnedHitBoxes.clear();
    // Emptied in place, since the specs already handed out were given this same list.
    CueEffects->clear();
    ProjectileEffects.clear();
    if (LastCastTarget) LastCastTarget->Clear(owner);
    // Only the value at entry counts: a flag that was up then stays as it is, and one that was
    // down is lowered even if other code raised it meanwhile.
    if (!WasAttacking) Owner->SetIsAttacking(false);
}

// --- hit cues ------------------------------------------------------------------------------------------

void AttackHitModule::OnHitCue(const std::shared_ptr<HitDefinition>& cue) {
    if (!cue || !Serves(cue->Reference9)) return;
    // Entry 54 shows why both kind and state matter: it is a box cast for kind 21, a projectile
    // for kind 13 and a hit box for kind 15. Combinations not listed below fall to the hit box.
    const int32_t kind = Owner->KindCode;
    const std::string& state = cue->Reference9;
    if (kind == 21 && (state == Entry(57) || state == Entry(54))) {
        BoxCastHit(cue);
    } else if (kind == 15 && state == Entry(61)) {
        BoxCastHit(cue);
    } else if (kind != 13 || (state != Entry(54) && state != Entry(55) && state != Entry(56) && state != Entry(57))) {
        SpawnHitBox(cue);
    } else {
        LaunchProjectile(cue);
    }
}

void AttackHitModule::SpawnHitBox(const std::shared_ptr<HitDefinition>& cue) {
    engine::Ref<engine::Transform> ownerTransform = Owner->transform();
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(HitBox::ObjectName);
    object->set_layer(GameLayers::Hitbox());
    engine::Transform& placed = *object->transform();
    // With Flag22 the box is left in the world at the owner's current pose; without it the box
    // becomes a child and follows the owner.
    if (cue->Flag22) {
        placed.SetPositionAndRotation(ownerTransform->position(), ownerTransform->rotation());
    } else {
        placed.SetParent(ownerTransform.get(), false);
        placed.set_localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        placed.set_localRotation(engine::Quaternion::identity());
    }
    engine::Ref<HitBox> box = object->AddComponent<HitBox>();
    box->Activate(MakeSpec(cue, AttackPower()), cue->WindowFlag, cue->Duration);
    if (cue->Flag22) {
        // A free box needs world values, a child box takes the cue's local ones. For an owner at
        // (5, 0, 0) facing +X, a VectorA of (0, 0, 1) becomes the world point (6, 0, 0).
        box->SetShape(cue->VectorC + placed.eulerAngles(), cue->VectorB, placed.TransformPoint(cue->VectorA));
    } else {
        box->SetShape(cue->VectorC, cue->VectorB, cue->VectorA);
    }
    // The logs are stored beside the box so that OnExit can reach them after the box itself is
    // gone.
    SpawnedHitBoxes.push_back({box, box->TouchedLogs});
    // Keyed by the cue because OnAnimatorState needs its WindowFlag and Value4 to decide when the
    // box closes.
    ActiveHitBoxes[cue] = box;
}

void AttackHitModule::BoxCastHit(const std::shared_ptr<HitDefinition>& cue) {
    engine::Ref<engine::Transform> ownerTransform = Owner->transform();
    // VectorB holds full sizes, halved for the cast, with x used as the depth and z as the cast
    // distance: (2, 3, 10) gives half extents (0.5, 1.5, 1) swept 10 units. The box stays aligned
    // to the world; only the direction follows the owner.
    const engine::Vector3 halfExtents(0.5f, cue->VectorB.y * 0.5f, cue->VectorB.x * 0.5f);
    const std::vector<engine::RaycastHit> hits = engine::Physics::BoxCastAll(
        ownerTransform->position(), halfExtents, ownerTransform->forward(), engine::Quaternion::identity(),
        cue->VectorB.z, GameLayers::Mask(GameLayers::Hitbox()));
    // At most one character is struck: the first in the returned list to pass every check, and the
    // list is not sorted by distance here.
    for (const engine::RaycastHit& hit : hits) {
        engine::Transform* hitTransform = hit.transform();
        if (!hitTransform) continue;
        engine::Ref<IHitTarget> target = hitTransform->GetComponent<IHitTarget>();
        if (!target) continue;
        engine::Ref<engine::GameObject> targetObject = target->TargetObject();
        engine::Ref<CharacterBase> character =
            targetObject ? targetObject->GetComponent<CharacterBase>() : engine::Ref<CharacterBase>();
        // Skips the owner's own colliders, objects that are not characters, and depleted
        // characters.
        if (!character || character.get() == Owner.get() || IsDepleted(*character)) continue;
        if (HitSideFilter::Spares(*Owner, *character)) continue;
        target->OnHit(MakeSpec(cue, BasePower()), Owner->gameObject());
        // Remembered so that OnExit can clear the target's log; it is tested there because the
        // target may be of another class.
        LastCastTarget = target.As<HitTargetLog>();
        return;
    }
}

void AttackHitModule::LaunchProjectile(const std::shared_ptr<HitDefinition>& cue) {
    engine::Ref<engine::Transform> ownerTransform = Owner->transform();
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(HitBox::ObjectName);
    object->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
    engine::Transform& shot = *object->transform();
    // Parented without keeping the world pose, so the cue's offset, angles and size below are read
    // in the owner's space.
    shot.SetParent(ownerTransform.get(), false);
    shot.set_localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    shot.set_rotation(engine::Quaternion::identity());
    shot.set_localPosition(cue->VectorA);
    shot.set_localEulerAngles(cue->VectorC);
    shot.set_localScale(cue->VectorB);

    const engine::Vector3 rotation = cue->VectorC;
    // The effect swaps the cue's x and z angles and adds the owner's yaw plus a quarter turn: a
    // cue of (10, 20, 5) with an owner yaw of 30 gives (5, 140, 10).
    const engine::Vector3 euler(rotation.z, ownerTransform->eulerAngles().y + rotation.y + 90.0f, rotation.x);
    engine::Ref<PooledEffect> effect = EffectPool::Instance()->Spawn(
        ProjectileEffectName, shot.position(), euler, engine::Vector3(1.0f, 1.0f, 1.0f), {}, false);
    if (effect) ProjectileEffects.push_back(effect);

    object->AddComponent<AttackHitCollider>()->Activate(MakeSpec(cue, BasePower()));

    std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) throw engine::NullReferenceException("AttackHitModule: the run has no TimerManager.");
    const auto& parts = Owner->Components;
    // Without parameters the speed is 0 and the callback leaves the projectile where it is.
    const float speed = parts && parts->Params ? parts->Params->ProjectileSpeed() : 0.0f;
    std::shared_ptr<GameTimer> timer = timers->CreateTimer();
    // The timer keeps the callback, so a strong pointer captured in it would form a cycle and keep
    // the timer alive.
    std::weak_ptr<GameTimer> weakTimer = timer;
    // The duration is effectively endless, so the callback itself releases the timer once the
    // projectile object is gone.
    timer->StartWithInterval(std::numeric_limits<float>::max(), engine::Time::deltaTime(), [object, effect, speed, weakTimer] {
        if (!object) {
            std::shared_ptr<GameTimer> running = weakTimer.lock();
            std::shared_ptr<TimerManager> manager = GlobalGameState::Timers();
            if (running && manager) manager->ReleaseTimer(*running);
            return;
        }
        engine::Transform& moved = *object->transform();
        // Speed is a distance per tick, not per second: 0.5 over 10 ticks moves 5 units.
        const engine::Vector3 step = moved.forward() * speed;
        moved.set_position(moved.position() + step);
        // The effect was spawned without a parent, so it takes the same step to keep pace with the
        // projectile.
        if (effect) effect->transform()->set_position(effect->transform()->position() + step);
    });
    // This delayed destruction also ends the timer, whose next tick finds the object gone.
    engine::Object::Destroy(object.get(), ProjectileLifetime);
}

// --- effect and sound cues ---------------------------------------------------------------------------

void AttackHitModule::OnEffectCue(const EventRecordB& cue) {
    if (SuppressEffects || !Serves(cue.Reference5)) return;
    engine::Ref<engine::Transform> ownerTransform = Owner->transform();
    const bool attach = cue.Int6 != 0;
    // An attached effect receives the raw offset together with the owner's object, a free one a
    // world point computed from the owner's transform. The owner's angles are added in both cases.
    const engine::Vector3 position = attach ? cue.VectorA : ownerTransform->TransformPoint(cue.VectorA);
    const engine::Vector3 euler = cue.VectorB + ownerTransform->eulerAngles();
    engine::Ref<PooledEffect> effect = EffectPool::Instance()->Spawn(
        cue.Reference4, position, euler, cue.VectorC, attach ? Owner->gameObject() : engine::Ref<engine::GameObject>(),
        false);
    if (effect) CueEffects->push_back(effect);
}

// SuppressEffects has no bearing here: a module with its effects turned off still plays its
// sounds.
void AttackHitModule::OnSoundCue(const EventRecordC& cue) {
    if (!Serves(cue.Reference4)) return;
    CharacterStateSupport::PlayCueSound(*Owner, cue, "AttackHitModule");
}

}  // namespace orvane
