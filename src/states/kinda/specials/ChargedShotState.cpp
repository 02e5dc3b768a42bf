/*
 * Turns a charge effect into a row of timed shots. The signal tick must come before the hit cue,
 * because the release reads its start position from the charge effect. Each shot is then handed to
 * a ShotMover and no longer tracked by the state, so leaving the state only ends the charge.
 */
#include "states/kinda/specials/ChargedShotState.h"

#include "foundation/hits/AttackSpec.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/SoundCueModule.h"
#include "character/modules/StateModule984.h"
#include "character/modules/TagCostModule.h"
#include "foundation/character/AttackHitCollider.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterParams.h"
#include "presentation/effects/EffectPool.h"
#include "foundation/time/GameTimer.h"
#include "states/kinda/skills/KindASkillActs.h"
#include "presentation/effects/PooledEffect.h"
#include "presentation/time/TimerManager.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"

namespace orvane {

// There is no hit module here: the released boxes carry the attack themselves through their
// AttackHitCollider.
void ChargedShotBase::CreateModules(SpecialMoves::Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<TagCostModule>(owner.gameObject(), SpecialMoves::Params(owner).GaugeCostB));
    modules.push_back(std::make_unique<StateModule984>(SpecialMoves::MoverRef(owner)));
    modules.push_back(std::make_unique<MoveInputModule>(SpecialMoves::MoverRef(owner)));
    modules.push_back(std::make_unique<SoundCueModule>(engine::Ref<CharacterBase>(&owner)));
}

void ChargedShotBase::OnEnter() {
    Owner().SetHighlightProfile2();
    SpecialMoves::CrossFade(Owner(), SpecialMoves::ShotEntry);
}

void ChargedShotBase::OnRelayTick1() {
    engine::Transform& self = *Owner().transform();
    // Searches direct children only and stops at the first match, so one tick spawns at most one
    // effect; without a match nothing is charged.
    for (int i = 0; i < self.childCount(); ++i) {
        const engine::Ref<engine::Transform> child = self.GetChild(i);
        if (child->name() != ChargeBoneName) continue;
        chargeEffect = EffectPool::Instance()->Spawn(ChargeEffectName, engine::Vector3::zero(),
                                                     engine::Vector3(0.0f, 90.0f, 0.0f), engine::Vector3::one(), {},
                                                     false);
        SpecialMoves::Follow(*chargeEffect, child);
        return;
    }
}

void ChargedShotBase::OnRelayEvent1(const std::any& payload) {
    // The pointer form of any_cast yields null for another payload type instead of throwing, so a
    // wrong type and an empty definition end in the same exception.
    const auto* cue = std::any_cast<std::shared_ptr<HitDefinition>>(&payload);
    if (!cue || !*cue) throw engine::NullReferenceException("The shot move got an attack event without a definition.");
    const HitDefinition& definition = **cue;
    KindACharacter& owner = Owner();
    const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    // Tested before the loop, so a missing manager throws before a box has been created.
    if (!timers) throw engine::NullReferenceException("The shot move's run has no TimerManager.");
    for (const float offset : pattern_) {
        // The charge position first: without a charge there is nothing to release (a null access).
        const engine::Vector3 c = chargeEffect->transform()->position();
        engine::Ref<engine::GameObject> hitbox = engine::GameObject::Create(ShotBoxName);
        hitbox->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
        engine::Transform& box = *hitbox->transform();
        box.set_position(c);
        box.set_localRotation(engine::Quaternion::Euler(definition.VectorC));
        box.set_localScale(definition.VectorB);
        hitbox->AddComponent<AttackHitCollider>()->Activate(SpecialMoves::MakeAttack(owner, *cue));

        // Only the effect is shifted; the box stays at the charge position. With the offsets -3, 0
        // and 3 and a charge at z = 1, the effects start at z = -2, 1 and 4 and the boxes at z =
        // 1.
        engine::Ref<PooledEffect> effect = EffectPool::Instance()->Spawn(
            ShotEffectName, engine::Vector3(c.x, c.y, c.z + offset), engine::Vector3::zero(), engine::Vector3::one(), {}, false);
        // Repeated on each pass. The reference is kept, because later passes read the position
        // through it again.
        chargeEffect->Deactivate();

        // Box and effect are moved into the call, so neither local may be used after it.
        ShotMover::StartTimed(engine::Ref<KindACharacter>(&owner), std::move(hitbox), std::move(effect),
                              &CharacterParams::ProjectileStepC, ShotLifetime);
    }
}

void ChargedShotBase::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // The reference is empty until the first charge tick, hence the null test before IsPlaying.
    if (chargeEffect && chargeEffect->IsPlaying())
        SpecialMoves::FaceTowards(Owner(), SpecialMoves::PlayerUnitPosition());
    EndAt(info, SpecialMoves::ShotEntry);
}

// Entry does not switch the layer, so RestoreLayer must not be called here: it would write the
// initial savedLayer of 0 to the body.
void ChargedShotBase::OnExit() {
    Owner().SetHighlightProfile1();
    if (chargeEffect) chargeEffect->Deactivate();
}

}  // namespace orvane
