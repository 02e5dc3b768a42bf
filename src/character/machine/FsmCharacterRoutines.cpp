/*
 * Implements hit feedback, hit stops, delayed damage, effect spawning and fall recovery as static
 * functions that share no data of their own. The coroutines and tasks keep their timers and
 * references in their own frames, so several can run at once. The shakes advance by the engine's
 * delta time and pass their offsets through ClampMagnitude, while HitStop takes its wait from
 * HitStopMilliseconds. References are tested again after waits, since a character or transform may
 * be gone by then.
 */
#include "character/machine/FsmCharacterRoutines.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/status/StatusSetup.h"
#include "motor/MoverCore.h"

#include "foundation/hooks/EventPlayback.h"
#include "character/hooks/FieldHooks.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/special_skill.h"
#include "presentation/effects/EffectPool.h"
#include "foundation/state/GameState.h"
#include "gameplay/stats/CharacterParams.h"

#include "engine/animation/Animator.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "task/DestroyToken.h"
#include "task/OperationCanceledException.h"
#include "task/Waits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace orvane {

namespace {

// Frame counts are given in sixtieths of a second whatever the real frame rate, so 12 frames last
// 0.2 s.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// An empty result, when the character, its bundle or its animator is missing, makes ModelShake
// pass over that slot.
engine::Ref<engine::Transform> ModelTransform(const engine::Ref<CharacterBase>& character) {
    if (!character || !character->Components || !character->Components->ModelAnimator) return {};
    return character->Components->ModelAnimator->transform();
}


// One character held by a hit stop.
struct Frozen {
    engine::Ref<CharacterBase> Character;
    // Set only by a Freeze that found a character, so Release undoes nothing this object did not
    // do.
    bool Held = false;

    void Freeze() {
        if (!Character) return;
        // Marked before the bundle is tested, so a character without components still gets its
        // frozen flag cleared by Release.
        Held = true;
        Character->SetIsFrozen(true);
        const auto& parts = Character->Components;
        if (!parts) return;
        if (parts->ModelAnimator) parts->ModelAnimator->set_enabled(false);
        if (parts->Motor) {
            if (parts->Motor->Motor()) parts->Motor->Motor()->SetFrozen(true, true);
            parts->Motor->SetUseRootMotion(false);
        }
    }

    void Release() {
        if (!Held || !Character) return;
        // Cleared first, which turns a second Release into a no-op.
        Held = false;
        Character->SetIsFrozen(false);
        const auto& parts = Character->Components;
        if (!parts) return;
        if (parts->ModelAnimator) parts->ModelAnimator->set_enabled(true);
        if (parts->Motor) {
            // Root motion is left off: turning it back on is for the state that wants it.
            if (parts->Motor->Motor()) parts->Motor->Motor()->SetFrozen(false, true);
        }
    }
};

}  // namespace

// Each slot is written only while it is empty, so calling this again keeps what an earlier call or
// the caller put there and merely retries the lookups that found nothing.
void FsmCharacterRoutines::FillComponentBundle(CharacterBase& character,
                                               const engine::Ref<CharacterComponent>& component) {
    if (!character.Components) character.Components = std::make_shared<CharacterComponentBundle>();
    CharacterComponentBundle& bundle = *character.Components;
    if (!bundle.Component) bundle.Component = component;
    if (!bundle.Motor) bundle.Motor = character.GetComponent<MoverCore>();
    if (!bundle.ModelAnimator) bundle.ModelAnimator = character.GetComponentInChildren<engine::Animator>(true);
    if (!bundle.ReferenceTransform) bundle.ReferenceTransform = character.transform();
    if (!bundle.Params) bundle.Params = character.GetComponent<CharacterParams>();
}

engine::Coroutine FsmCharacterRoutines::ModelShake(int32_t frames, engine::Ref<CharacterBase> first,
                                                   engine::Ref<CharacterBase> second, float amplitude,
                                                   float minimumAmplitude) {
    const std::array<engine::Ref<CharacterBase>, 2> characters{first, second};
    // The transforms are looked up once, at the start; an animator assigned during the shake is
    // not picked up.
    const std::array<engine::Ref<engine::Transform>, 2> models{ModelTransform(first), ModelTransform(second)};
    const float duration = static_cast<float>(frames) * kFrameSeconds;
    float elapsed = 0.0f;
    // The starting step leaves the models where they are; time is counted from the next one.
    co_yield nullptr;
    while (true) {
        elapsed += engine::Time::deltaTime();
        for (size_t i = 0; i < models.size(); ++i) {
            if (!models[i]) continue;
            const engine::Vector2 point = engine::Random::insideUnitCircle();
            // Dividing by the elapsed time makes the offset shrink as the shake goes on. With
            // amplitude 0.2 and point.x 0.05, 0.02 s gives 0.5, cut to 0.2, and 0.1 s gives 0.1.
            // The minimum keeps late steps visible.
            float up = ClampMagnitude(point.x * amplitude / elapsed, minimumAmplitude, amplitude);
            const float side = ClampMagnitude(point.y * amplitude / elapsed, minimumAmplitude, amplitude);
            const auto& parts = characters[i] ? characters[i]->Components : nullptr;
            const bool jumping = parts && parts->Motor && parts->Motor->IsJumping();
            // Vertical offset is kept only while the motor reports a jump; otherwise the model
            // shakes along local z alone.
            if (!jumping) up = 0.0f;
            models[i]->set_localPosition(engine::Vector3(0.0f, up, side));
        }
        // The step that reaches the duration still draws and places; only then are the models reset.
        if (elapsed >= duration) break;
        co_yield nullptr;
    }
    for (const auto& model : models)
        if (model) model->set_localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
}

void FsmCharacterRoutines::DelayedDamage(CharacterBase& owner, const std::shared_ptr<AttackSpec>& attack,
                                         bool& machineSwitch,
                                         const std::function<void(const std::shared_ptr<AttackSpec>&)>& applyDamage) {
    // A missing attack counts as 0 damage, yet the callback below still runs and receives the null
    // attack. An amount of 12.5 rounds to 12.
    const int32_t damage = engine::Mathf::RoundToInt(attack ? attack->DefinitionFloat1() : 0.0f);
    const auto& parts = owner.Components;
    // Tested before anything is changed, so the exception leaves both the status value and the
    // switch untouched.
    if (!parts || !parts->Component || !parts->Component->Status)
        throw engine::NullReferenceException("DelayedDamage: the owner has no status value.");
    IIntRange& status = *parts->Component->Status;
    // IgnoreDamage skips only this subtraction; applyDamage is called either way and sees the
    // status value already lowered when it was not skipped.
    if (!owner.IgnoreDamage) status.Add(-damage);
    // The destructor clears the switch even when applyDamage throws. It ends up false whatever it
    // held before the call.
    struct SwitchScope {
        bool& flag;
        ~SwitchScope() { flag = false; }
    } scope{machineSwitch};
    machineSwitch = true;
    if (applyDamage) applyDamage(attack);
}

task::Task<void> FsmCharacterRoutines::DelayedDirectionEffect(engine::Ref<CharacterBase> owner, float angle) {
    // The empty token means the owner's destruction does not cancel this wait, which is why the
    // owner is tested right after it.
    co_await task::Delay(200, task::DelayType::DeltaTime, task::PlayerLoopTiming::Update, task::CancellationToken());
    if (!owner || !owner->Components || !owner->Components->Component) co_return;
    // Read after the wait, so the weapon kind held at that moment picks the effect, not the one at
    // the call.
    const std::string name = EffectPool::GetEffectNameById(owner->Components->Component->Calculator->WeaponKind());
    if (name.empty()) co_return;
    EffectPool::Instance()->Spawn(name, engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(0.0f, -angle, 0.0f),
                                  engine::Vector3(1.0f, 1.0f, 1.0f), owner->gameObject(), false);
}

void FsmCharacterRoutines::CompleteTimedEffect(const engine::Ref<PooledEffect>& effect,
                                               const engine::Ref<CharacterBase>& hit) {
    // Hidden before the hit character is examined, so the effect goes away even if that character
    // is already gone.
    if (effect) effect->Deactivate();
    if (!hit || !hit->Components) return;
    // A null component or one of another type yields null here, and the registry step is skipped.
    auto* extended = dynamic_cast<StatusSetup*>(hit->Components->Component.get());
    if (extended && extended->TimedEffects) extended->TimedEffects->RemoveSingle(0, 8);
}

std::function<int32_t()> FsmCharacterRoutines::SpecialSkillRecord(engine::Ref<CharacterBase> character) {
    // Held by shared pointer so that copies of the returned function share one latch and a use is
    // not counted once per copy.
    auto latch = std::make_shared<bool>(false);
    // The skill id is read when the lookup runs, so a weapon changed after this function was
    // created is still matched correctly.
    RowPredicate<special_skill> matchesWeapon = [character](const special_skill& row) {
        const auto& parts = character->Components;
        return parts && parts->Component && row.KeyValue() == parts->Component->Calculator->WeaponSpecialSkillId();
    };
    return [character, latch, matchesWeapon]() -> int32_t {
        const int32_t state = character->CurrentStateId();
        if (!*latch) {
            // For a player-side character the state sequence 5, 22, 23, 9, 24 counts at 22 and at
            // 24: 23 finds the latch set and 9 clears it. The latch is set before the lookup, so
            // an entry without a matching row also uses up its turn.
            const bool specialSkillState = (state >= 22 && state <= 25) || state == 29;
            if (specialSkillState && character->CompareTag(CharacterBase::kPlayerSideTag)) {
                *latch = true;
                const special_skill row = MasterDataHost::HasInstance()
                                              ? MasterDataHost::Instance()->Find<special_skill>(matchesWeapon)
                                              : special_skill();
                if (row.HasBuffer()) GameState::PlayRecords.CountKeyUse(static_cast<int32_t>(row.KeyValue()), 0);
            }
        } else if (state == 9) {
            *latch = false;
        }
        return state;
    };
}

float FsmCharacterRoutines::ClampMagnitude(float value, float minimum, float maximum) {
    const float magnitude = std::fabs(value);
    // With limits 0.05 and 0.3, -0.02 becomes -0.05 and 0.7 becomes 0.3. The maximum is tested
    // first, so it wins for a magnitude above both limits.
    const float limited = magnitude > maximum ? maximum : magnitude < minimum ? minimum : magnitude;
    return value > 0.0f ? limited : -limited;
}

// Unlike ModelShake, this moves the transforms on its first step, without a yield beforehand, and
// uses both drawn components whether or not anyone is jumping.
engine::Coroutine FsmCharacterRoutines::TransformShake(engine::Ref<engine::Transform> a, engine::Ref<engine::Transform> b,
                                                       float amplitude, float minimum, int32_t frames) {
    const float duration = static_cast<float>(frames) * kFrameSeconds;
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::deltaTime();
        const engine::Vector2 first = engine::Random::insideUnitCircle() * amplitude / elapsed;
        const engine::Vector2 second = engine::Random::insideUnitCircle() * amplitude / elapsed;
        // Tested on every step because a transform can disappear between yields; the other one
        // keeps shaking.
        if (a)
            a->set_localPosition(engine::Vector3(ClampMagnitude(first.x, minimum, amplitude),
                                                 ClampMagnitude(first.y, minimum, amplitude), 0.0f));
        if (b)
            b->set_localPosition(engine::Vector3(ClampMagnitude(second.x, minimum, amplitude),
                                                 ClampMagnitude(second.y, minimum, amplitude), 0.0f));
        if (elapsed >= duration) break;
        co_yield nullptr;
    }
    if (a) a->set_localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (b) b->set_localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
}

engine::Vector3 FsmCharacterRoutines::FallRecoveryTarget(const engine::Vector3& position) {
    // The fallen height is discarded. From (3, -12, 7) the search starts at (3, 0, 7), and with a
    // recovery depth of 2 it is repeated at (3, 0, 2).
    engine::Vector3 p(position.x, 0.0f, position.z);
    if (EventPlayback::IsPlaying()) return FieldHooks::SnapToGround(p);
    engine::Vector3 ground;
    if (FieldHooks::TrySnapToGround(p, ground)) return FieldHooks::SnapToGround(ground);
    const std::optional<float> depth = FieldHooks::RecoveryDepth();
    if (!depth) return p;
    p.z = *depth;
    return FieldHooks::TrySnapToGround(p, ground) ? ground : p;
}

int32_t FsmCharacterRoutines::HitStopMilliseconds(int32_t frames) {
    // The cast drops the fraction, so 10 frames give 166 ms rather than 167.
    return static_cast<int32_t>(static_cast<float>(frames) * kFrameSeconds * 1000.0f);
}

task::Task<void> FsmCharacterRoutines::HitStop(engine::Ref<CharacterBase> self, std::shared_ptr<HeldEffectLists> held,
                                               EffectList effects, engine::Ref<CharacterBase> first,
                                               engine::Ref<CharacterBase> second, int32_t frames) {
    const task::CancellationToken token = task::GetCancellationTokenOnDestroy(self.get());
    std::shared_ptr<EffectList> list;
    if (!effects.empty()) {
        // The list is shared with `held`, so effects removed from it there during the freeze are
        // not resumed below.
        list = std::make_shared<EffectList>(std::move(effects));
        if (held) held->push_back(list);
    }
    auto dropList = [&] {
        // Matches by pointer, leaving the lists of other running hit stops in place.
        if (list && held) std::erase(*held, list);
    };
    try {
        co_await task::Delay(16, task::DelayType::DeltaTime, task::PlayerLoopTiming::Update, token);
    } catch (const task::OperationCanceledException&) {
        // Nothing is frozen or paused yet at this point, so withdrawing the list is the whole
        // cleanup.
        dropList();
        co_return;
    }
    // An empty `second` is allowed: its Freeze and Release do nothing.
    std::array<Frozen, 2> frozen{Frozen{first}, Frozen{second}};
    for (auto& f : frozen) f.Freeze();
    if (list)
        for (const auto& effect : *list)
            if (effect) effect->Pause();
    bool cancelled = false;
    try {
        co_await task::Delay(HitStopMilliseconds(frames), task::DelayType::DeltaTime, task::PlayerLoopTiming::Update,
                             token);
    } catch (const task::OperationCanceledException&) {
        // Swallowing the cancellation lets control reach the release steps below instead of
        // leaving the task here.
        cancelled = true;
    }
    // Also when `self` went away during the freeze: the other character and the effects would
    // otherwise stay frozen for good.
    (void)cancelled;
    for (auto& f : frozen) f.Release();
    if (list)
        for (const auto& effect : *list)
            if (effect) effect->Play();
    // Withdrawn last, so the list stays registered for as long as its effects are paused.
    dropList();
}

}  // namespace orvane
