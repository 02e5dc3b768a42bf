/*
 * Runs the blow from entry through the strike signal to the end of its animation. Entry turns the
 * owner and moves the body to the finisher layer. OnRelayEvent1 stores the hit definition that
 * OnRelayTick1 needs, so it has to arrive before the tick. The tick lunges, builds the attack and
 * records it on the victim's hit log; exit clears that record and gives the layer back. The victim
 * is looked up in the owner's extra data each time it is needed and is not held by the state.
 */
#include "states/kinda/defence/KindAFinishingBlowState.h"

#include "foundation/hits/AttackSpec.h"
#include "gameplay/GameLayers.h"
#include "character/modules/GroundFlagModule.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/core/services/BattleOverrideQueries.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/objects/TransformUtil.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "presentation/assets/AssetKeys.h"
#include "presentation/time/WorldPauseController.h"
#include "states/kinda/defence/KindADefenceParts.h"
#include "states/kinda/defence/KindAGuardDecision.h"
#include "gameplay/LinkGauge.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace orvane {

// Rate 0.25 with strength 10 gives 2.5 and so 2; with strength 30 it gives 7.5 and so 8.
int32_t KindAFinishingBlowState::MealBonus(float rate, int32_t strength) {
    return engine::Mathf::RoundToInt(rate * static_cast<float>(strength));
}

void KindAFinishingBlowState::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<GroundFlagModule>(KindADefenceParts::MoverRef(Owner())));
}

engine::Ref<CharacterBase> KindAFinishingBlowState::Victim() const {
    return KindAGuardDecision::ExtraOf(Owner()).LastAttacker;
}

void KindAFinishingBlowState::FaceVictim(const CharacterBase& victim) {
    KindACharacter& owner = Owner();
    // An owner at x 5 with its victim at x 2 turns to yaw 270; equal x falls to 90.
    const float yaw = owner.transform()->position().x > victim.transform()->position().x ? 270.0f : 90.0f;
    TransformUtil::SetRotation(owner.transform(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), true);
}

void KindAFinishingBlowState::OnEnter() {
    KindACharacter& owner = Owner();
    done_ = false;
    // Exactly one of the two flags is set while an override is on, chosen by whether the owner
    // came from id 64. The strike consumes them.
    if (BattleOverrideQueries::AnyDefeatEnabled()) {
        if (owner.PreviousStateId() == 64) defeatFromGuard_ = true;
        else defeatOtherwise_ = true;
    }
    // Without a recorded victim there is nobody to face; the blow plays out without a strike.
    if (const engine::Ref<CharacterBase> victim = Victim()) FaceVictim(*victim);
    KindADefenceParts::CrossFade(owner, Animation, CharacterAnimation::DefaultTransitionRequest);
    engine::GameObject& body = *KindADefenceParts::Link(owner).BodyCollider.Checked().gameObject();
    // Read before the layer is replaced, since OnExit restores this value.
    savedLayer_ = body.layer();
    body.set_layer(GameLayers::SpecialMove());
    GlobalGameState::GetWorldPause();
    GlobalGameState::WorldPause()->ResetSpeed();
    GameState::PlayRecords.IncrementRecord26();
    PlayCharacterSound(KindADefenceParts::Status(owner).Calculator->CharacterId(), AssetKeys::Category1, VoiceKey,
                       -1, 1.0f);
}

void KindAFinishingBlowState::OnRelayTick1() {
    KindACharacter& owner = Owner();
    const engine::Ref<CharacterBase> victim = Victim();
    // The victim can be gone by the time of the strike. The flags are dropped then, so they cannot
    // carry over to a later blow.
    if (!victim) {
        defeatFromGuard_ = defeatOtherwise_ = false;
        return;
    }
    // Either character may have moved since entry, so the facing is taken again.
    FaceVictim(*victim);
    KindADefenceParts::Mover(owner).SetMoveInput(engine::Vector3::zero());
    // Normalised, so the lunge speed comes from FinisherLungeSpeed alone and not from the
    // distance.
    const engine::Vector3 direction = (victim->transform()->position() - owner.transform()->position()).normalized();
    KindADefenceParts::Body(owner).SetVerticalVelocity(direction * KindADefenceParts::Params(owner).FinisherLungeSpeed);
    target_ = victim->GetComponent<HitTargetLog>();
    // Comes before the target check below, so the override also reaches a victim without a hit
    // log.
    BattleOverrideQueries::ApplyDefeat(defeatFromGuard_, defeatOtherwise_, victim);
    defeatFromGuard_ = defeatOtherwise_ = false;
    // A victim that cannot receive hits is not struck.
    if (!target_) return;
    StatusSetup& status = KindADefenceParts::Status(owner);
    if (!status.Strength) throw engine::NullReferenceException("The status has no attack value.");
    const int32_t strength = status.Strength->CurrentValue();
    int32_t bonus = 0;
    if (KindADefenceParts::IsPlayerSide(owner)) {
        const CharacterStatusRegistry& registry = *CharacterStatusRegistry::Instance();
        // The table starts at FirstMealKind, hence the subtraction. Both rates are added before
        // the single rounding in MealBonus.
        const float rate = registry.MealModifiers[MealKind - CharacterStatusRegistry::FirstMealKind].Rate +
                           registry.GetMealEffectRate(MealKind);
        bonus = MealBonus(rate, strength);
    }
    if (!definition_) throw engine::NullReferenceException("The finishing blow has no hit definition.");
    const auto blow = std::make_shared<AttackSpec>(definition_, status.Calculator->WeaponKind(), strength + bonus,
                                                   static_cast<float>(KindADefenceParts::Params(owner).Level),
                                                   engine::Ref<CharacterBase>(&owner), nullptr);
    TurnTowardAsync(*victim);
    // Recorded under the owner's game object, the same key OnExit clears.
    target_->RecordHit(blow, owner.gameObject());
    LinkGauge::AddToPartner(owner, status.Calculator->WeaponRow()->ActionGainB());
}

void KindAFinishingBlowState::OnRelayEvent1(const std::any& payload) {
    // The pointer form of any_cast yields null for another payload type, so a foreign payload
    // leaves the stored definition as it was.
    if (const auto* cue = std::any_cast<std::shared_ptr<HitDefinition>>(&payload)) definition_ = *cue;
}

void KindAFinishingBlowState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // Later animator callbacks stop here, so the end event is sent once per entry.
    if (done_) return;
    if (AnimationStateNames::IsState(info, Animation)) {
        if (AnimStateInfoExt::IsFinished(info)) {
            done_ = true;
            Machine().SendEvent(ToEvent(0));
        }
        return;
    }
    // While a transition into the blow is already under way the current state is still the old
    // one. Checking the next state avoids starting the cross-fade again on each callback.
    const engine::AnimatorStateInfo next = KindADefenceParts::Animator(Owner()).GetNextAnimatorStateInfo(0);
    if (!AnimationStateNames::IsState(next, Animation))
        KindADefenceParts::CrossFade(Owner(), Animation, CharacterAnimation::DefaultTransitionRequest);
}

void KindAFinishingBlowState::OnExit() {
    KindACharacter& owner = Owner();
    KindADefenceParts::Link(owner).BodyCollider.Checked().gameObject()->set_layer(savedLayer_);
    if (target_) target_->Clear(owner.gameObject());
}

void KindAFinishingBlowState::HandleCommand(int32_t command) {
    // 67 is the stagger command a blocking guard sends to its attacker; other commands are dropped
    // during the blow.
    if (command == 67) Machine().SendEvent(ToEvent(67));
}

}  // namespace orvane
