/*
 * Reacts to a hit the guard has blocked. KindAGuardDecision::Resolve records the hit in the
 * owner's extra data before it sends event 66, so entry can choose effect and sound from that
 * record. The state then waits for its animation, taking care not to mistake the end of an earlier
 * run for its own.
 */
#include "states/kinda/defence/KindAGuardHitState.h"

#include "character/modules/TimedSuppressModule.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/effects/EffectPool.h"
#include "states/kinda/defence/KindADefenceParts.h"
#include "states/kinda/defence/KindAGuardDecision.h"
#include "gameplay/LinkGauge.h"

#include <string>

namespace orvane {

void KindAGuardHitState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<TimedSuppressModule>(engine::Ref<CharacterBase>(&owner),
                                                            KindADefenceParts::MoverRef(owner),
                                                            KindADefenceParts::Params(owner).GuardPushback));
}

void KindAGuardHitState::OnEnter() {
    KindACharacter& owner = Owner();
    const int32_t kind = KindAGuardDecision::ExtraOf(owner).LastHitKind;
    // Other hit kinds show no effect and play no sound, but still pay the gauge and play the
    // animation.
    if (kind == 1 || kind == 2) {
        // An exact comparison: kind 2 at yaw 270 picks EffectHeavyLeft, at yaw 90
        // EffectHeavyRight.
        const bool right = KindADefenceParts::Yaw(owner) == 90.0f;
        const std::string_view name = kind == 1 ? (right ? EffectLightRight : EffectLightLeft)
                                                : (right ? EffectHeavyRight : EffectHeavyLeft);
        const KindACharacterLink& link = KindADefenceParts::Link(owner);
        if (EffectPool::HasInstance())
            EffectPool::Instance()->Spawn(std::string(name), link.EffectAnchor.Checked().position(),
                                          engine::Vector3::zero(), engine::Vector3::one(), {}, false);
        if (AssetManager::HasInstance()) {
            const AssetManager::SoundRef sound =
                kind == 1 ? AssetManager::Instance()->GetAssetSlot51() : AssetManager::Instance()->GetAssetSlot52();
            if (sound) sound->Play(&link.BodyRoot.Checked());
        }
    }
    // Has to be asked before the cross-fade below, while the animator still shows what was playing
    // on entry.
    restarted_ = KindADefenceParts::CurrentIs(owner, Animation);
    LinkGauge::AddToPartner(owner, KindADefenceParts::Status(owner).Calculator->WeaponRow()->ActionGainA());
    KindADefenceParts::CrossFade(owner, Animation, 0.0f);
}

void KindAGuardHitState::OnHitReceived(const std::shared_ptr<AttackSpec>& attack) {
    // Unlike the guard, this state sets the attacker as target first and sends event 46 for attack
    // kind 5 afterwards.
    KindAGuardDecision::Resolve(*this, attack, KindAGuardDecision::Order::NoticeFirst);
}

void KindAGuardHitState::HandleCommand(int32_t command) {
    if (command == 68) Machine().SendEvent(ToEvent(68));
}

void KindAGuardHitState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // After a restart the animator can still report the old run. At time 1.2 the callback is
    // ignored; at 0.1 the flag clears, and the end check starts with the next callback.
    if (restarted_) {
        if (info.normalizedTime() < 1.0f) restarted_ = false;
        return;
    }
    if (KindADefenceParts::IsFinished(info, Animation)) Machine().SendEvent(ToEvent(Owner().CommandLatch() ? 64 : 0));
}

}  // namespace orvane
