/*
 * Runs a leap, grab and hold sequence that is advanced by cues, signal ticks and the update. Cues
 * deliver the hold definition and build the grab box, the update turns the box's first touch into
 * a hit and sets grabDone, and the next tick starts the hold. From there a shared GrabHold, kept
 * alive by its timer callbacks, unfreezes the animator and repeats the hit, whether or not the
 * state is still current. It reaches the target through a weak pointer to the state, so destroying
 * the state ends the repeats.
 */
#include "states/kinda/specials/ActionState26_07.h"

#include "foundation/hits/AttackSpec.h"
#include "character/animation/CharacterAnimation.h"
#include "character/modules/CommandForwardModule.h"
#include "gameplay/GameLayers.h"
#include "character/hits/HitBox.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/modules/SoundCueModule.h"
#include "character/modules/StateModule984.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterParams.h"
#include "presentation/effects/EffectPool.h"
#include "foundation/time/GameTimer.h"
#include "presentation/effects/PooledEffect.h"
#include "presentation/time/TimerManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

#include <limits>

namespace orvane {

namespace {

TimerManager& Timers() {
    const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) throw engine::NullReferenceException("ActionState26_07: the run has no TimerManager.");
    return *timers;
}

// Gives a timer back through the manager, or disposes it directly when no manager exists; a timer
// that has already expired is skipped.
void Release(const std::weak_ptr<GameTimer>& timer) {
    const std::shared_ptr<GameTimer> running = timer.lock();
    const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!running) return;
    if (timers) timers->ReleaseTimer(*running);
    else running->Dispose();
}

}  // namespace

void ActionState26_07::CreateModules(SpecialMoves::Modules& modules) {
    KindACharacter& owner = Owner();
    const engine::Ref<CharacterBase> self(&owner);
    modules.push_back(std::make_unique<CommandForwardModule>(self, SpecialMoves::MoverRef(owner), Machine()));
    modules.push_back(std::make_unique<StateModule984>(SpecialMoves::MoverRef(owner)));
    modules.push_back(std::make_unique<SoundCueModule>(self));
}

void ActionState26_07::OnEnter() {
    KindACharacter& owner = Owner();
    currentAttack = nullptr;
    jumped = grabDone = false;
    grabAttack = nullptr;
    grabBox = {};
    SwitchLayer();
    SpecialMoves::CrossFade(owner, SpecialMoves::MoveEntry);
    owner.SetHighlightProfile3();
    SpecialMoves::FaceTowards(owner, SpecialMoves::PlayerUnitPosition());
}

void ActionState26_07::OnRelayEvent1(const std::any& payload) {
    const auto* cue = std::any_cast<std::shared_ptr<HitDefinition>>(&payload);
    if (!cue || !*cue) throw engine::NullReferenceException("ActionState26_07: an attack event without a definition.");
    const std::shared_ptr<HitDefinition>& definition = *cue;
    // Cues that name another animation are ignored.
    if (definition->Reference9 != SpecialMoves::EntryName(SpecialMoves::MoveEntry)) return;
    if (definition->Int5 == HoldUseMode) {
        grabAttack = definition;
        return;
    }
    BuildGrabBox(definition);
}

void ActionState26_07::BuildGrabBox(const std::shared_ptr<HitDefinition>& definition) {
    KindACharacter& owner = Owner();
    const engine::Ref<engine::GameObject> object = engine::GameObject::Create(GrabBoxName);
    object->set_layer(GameLayers::Hitbox());
    engine::Transform& placed = *object->transform();
    placed.SetParent(owner.transform().get(), true);
    placed.set_localPosition(engine::Vector3::zero());
    placed.set_rotation(engine::Quaternion::identity());
    placed.set_localRotation(engine::Quaternion::identity());
    const engine::Ref<HitBox> box = object->AddComponent<HitBox>();
    box->Activate(SpecialMoves::MakeAttack(owner, definition), definition->WindowFlag, 0.0f);
    box->SetShape(definition->VectorC, definition->VectorB, definition->VectorA);
    grabBox = box;
    // Kept so that OnAnimatorState can read the end time Value4 of the cue that built the box.
    currentAttack = definition;
}

void ActionState26_07::OnRelayTick1() {
    KindACharacter& owner = Owner();
    if (!jumped) {
        const engine::Vector3 d = SpecialMoves::PlayerUnitPosition() - owner.transform()->position();
        // The horizontal distance is tripled and the height difference ignored: an offset of (2,
        // 5, -1) gives a leap vector of (6, 10, -3).
        SpecialMoves::Leap(owner, engine::Vector3(LeapFactor * d.x, LeapLift, LeapFactor * d.z), UngroundSeconds);
        jumped = true;
        return;
    }
    if (grabDone) StartHold();
}

void ActionState26_07::OnUpdate() {
    if (!grabBox || grabBox->TouchedLogs->empty() || grabDone) return;
    // A touch before the animation gave the hold definition waits for it.
    if (!grabAttack) return;
    KindACharacter& owner = Owner();
    const engine::Ref<engine::GameObject> source = owner.gameObject();
    const engine::Ref<HitTargetLog> target = grabBox->TouchedLogs->front();
    // The log is cleared for this owner first, so that an earlier record does not keep the grab
    // hit from landing.
    target->Clear(source);
    target->RecordHit(SpecialMoves::MakeAttack(owner, grabAttack), source);
    grabbedTarget = target;
    grabBox->DestroySelf();
    // Once set, later updates return early, so only the first log touched is grabbed.
    grabDone = true;
}

void ActionState26_07::StartHold() {
    // A grabbed character that is gone by now is not held.
    if (!grabbedTarget) return;
    KindACharacter& owner = Owner();
    auto hold = std::make_shared<GrabHold>();
    hold->owner = engine::Ref<KindACharacter>(&owner);
    hold->state = self_;
    // Disabling the animator freezes the owner's pose until EndFreeze enables it again.
    SpecialMoves::Animation(owner).TargetAnimator->set_enabled(false);

    TimerManager& timers = Timers();
    const std::shared_ptr<GameTimer> holdTimer = timers.CreateTimer();
    hold->holdTimer = holdTimer;
    holdTimer->Start(SpecialMoves::Params(owner).GrabHoldSeconds);
    // The lambda owns the hold, while the hold sees its timers only weakly, which avoids an
    // ownership cycle.
    holdTimer->Completed.Add([hold](GameTimer&, const std::any&) { hold->EndFreeze(); });

    hold->holdEffect = EffectPool::Instance()->Spawn(HoldEffectName, grabbedTarget->transform()->position(),
                                                     engine::Vector3::zero(), engine::Vector3::one(), {}, false);
    hold->holdSpec = SpecialMoves::MakeAttack(owner, grabAttack);
    // The grab has recorded the same hit id: the log forgets it around the first hold hit, as it
    // does around every repeat, so that this hit and the first repeat land.
    const engine::Ref<engine::GameObject> source = owner.gameObject();
    grabbedTarget->Clear(source);
    grabbedTarget->RecordHit(hold->holdSpec, source);
    grabbedTarget->Clear(source);

    // A definition without a positive interval (content data) holds with that one hit: its
    // repeats would otherwise come every frame.
    const float interval = grabAttack->Duration;
    // The negated comparison also catches a NaN interval, which a plain interval <= 0 test would
    // let through.
    if (!(interval > 0.0f)) return;
    const std::shared_ptr<GameTimer> hitTimer = timers.CreateTimer();
    hold->hitTimer = hitTimer;
    // The largest float serves as the duration, so the repeats end through RepeatHit releasing the
    // timer rather than by running out.
    hitTimer->StartWithInterval(std::numeric_limits<float>::max(), interval, [hold] { hold->RepeatHit(); });
}

void ActionState26_07::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // With Value4 at 0.6 the box is removed at the first report of 0.6 or later; the name test
    // keeps another animation's time from counting.
    if (currentAttack && currentAttack->Value4 <= info.normalizedTime() &&
        info.IsName(SpecialMoves::EntryName(SpecialMoves::MoveEntry))) {
        if (grabBox) grabBox->DestroySelf();
    }
    EndAt(info, SpecialMoves::MoveEntry);
}

void ActionState26_07::OnExit() {
    KindACharacter& owner = Owner();
    // The owner's records are dropped from the target's log, so that the grab's hit does not block
    // later ones.
    if (grabbedTarget) grabbedTarget->Clear(owner.gameObject());
    if (grabBox) grabBox->DestroySelf();
    RestoreLayer();
    owner.SetHighlightProfile1();
}

void ActionState26_07::GrabHold::EndFreeze() {
    // The owner and its animator are checked because the timer can complete after either is gone;
    // the timer is released in both cases.
    if (owner) {
        const engine::Ref<engine::Animator>& animator = SpecialMoves::Animation(*owner).TargetAnimator;
        if (animator) animator->set_enabled(true);
    }
    Release(holdTimer);
}

void ActionState26_07::GrabHold::RepeatHit() {
    // The state is looked up again at each interval, since a hold may outlive it; lock gives null
    // after its destruction.
    const std::shared_ptr<ActionState26_07* const> self = state.lock();
    if (!owner || !self || !(*self)->grabbedTarget) {
        Release(hitTimer);
        return;
    }
    if (!holdEffect || !holdEffect->IsPlaying()) Release(hitTimer);
    const engine::Ref<HitTargetLog> target = (*self)->grabbedTarget;
    const engine::Ref<engine::GameObject> source = owner->gameObject();
    // Recorded first and cleared after, which leaves the log open for the next interval's hit with
    // the same id.
    target->RecordHit(holdSpec, source);
    target->Clear(source);
}

}  // namespace orvane
