/*
 * Each accepted hit pauses both animations and freezes both movers, then starts a timer that
 * undoes it. The parts held are remembered in one record, so the timer, a newer hit and
 * destruction all let go through the same Release. Only one freeze is held at a time.
 */
#include "character/hits/HitFreezeListener.h"

#include "foundation/hits/HitTargetLog.h"
#include "foundation/character/CharacterBase.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "rx/ObservableSources.h"

namespace orvane {

namespace {
template <class T>
bool Same(const engine::Ref<T>& a, const engine::Ref<T>& b) {
    return a.liveness() == b.liveness();
}
}  // namespace

void HitFreezeListener::OnEnable() { Link->HitLog->AddListener(this); }

// Only stops new hits from arriving; a freeze already held is not released here.
void HitFreezeListener::OnDisable() {
    if (Link && Link->HitLog) Link->HitLog->RemoveListener(this);
}

void HitFreezeListener::OnDestroy() {
    Timer.Dispose();
    if (!freeze_) return;
    // With the timer disposed nothing else would unfreeze the attacker, which may outlive this
    // listener.
    const Freeze freeze = *freeze_;
    freeze_.reset();
    Release(freeze, nullptr);
}

void HitFreezeListener::Release(const Freeze& freeze, const Freeze* next) {
    for (const auto* animation : {&freeze.OwnAnimation, &freeze.AttackerAnimation}) {
        // If A's hit is followed by B's during the freeze, A resumes here while the own character,
        // held by both freezes, stays paused.
        if (next && (Same(*animation, next->OwnAnimation) || Same(*animation, next->AttackerAnimation))) continue;
        if (*animation) (*animation)->SetPaused(false);
    }
    for (const auto* mover : {&freeze.AttackerMover, &freeze.OwnMover}) {
        if (next && (Same(*mover, next->OwnMover) || Same(*mover, next->AttackerMover))) continue;
        if (*mover && (*mover)->Motor()) (*mover)->Motor()->SetFrozen(false, true);
    }
}

void HitFreezeListener::OnAttacked(const AttackSpec& attack) {
    const engine::Ref<engine::GameObject> attacker = attack.Attacker->gameObject();
    const engine::Ref<CharacterAnimation> attackerAnimation = attacker->GetComponent<CharacterAnimation>();
    const engine::Ref<RootMotionBridge> attackerMover = attacker->GetComponent<RootMotionBridge>();
    if (!attackerAnimation || !attackerMover) return;
    KindACharacterLink& link = *Link;
    // Checked before anything is paused, so a link without these parts throws with nobody left
    // frozen.
    if (!link.Animation) throw engine::NullReferenceException("The hit freeze's link has no animation.");
    if (!link.MoverHolder) throw engine::NullReferenceException("The hit freeze's link has no mover holder.");

    Freeze freeze{link.Animation, attackerAnimation, attackerMover, {}};
    freeze.OwnAnimation->SetPaused(true);
    freeze.AttackerAnimation->SetPaused(true);
    attackerMover->Motor()->SetFrozen(true, true);
    freeze.OwnMover = engine::Ref<MoverCore>(&link.Mover());
    freeze.OwnMover->Motor()->SetFrozen(true, true);

    Timer.Dispose();
    // Runs after the new parts are frozen; without the second argument it would unfreeze the own
    // character again.
    if (freeze_) Release(*freeze_, &freeze);
    freeze_ = freeze;
    // The time counts from the latest hit: with ParamC 2, a second hit after 1 second ends the
    // freeze at 3, not 4.
    Timer = rx::TimerSeconds(static_cast<double>(attack.ParamC()))
                .Subscribe([this](const int64_t&) {
                    if (!freeze_) return;
                    const Freeze done = *freeze_;
                    freeze_.reset();
                    Release(done, nullptr);
                })
                .AddTo(this);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HitFreezeListener, HitFreezeListener)
