/*
 * Runs a two-phase leap in which the leaping flag separates the take-off from the steered flight.
 * OnAnimatorState sets the flag when the take-off animation ends, and from then on OnUpdate steers
 * the character each frame. The effect spawned by SpawnLeapEffect doubles as the flight's clock:
 * when it stops playing, OnUpdate sends the event that ends the leap.
 */
#include "states/kinda/skills/state23/ActionState23_12.h"

#include "foundation/state/GameState.h"
#include "presentation/effects/EffectPool.h"

#include "engine/core/Transform.h"

namespace orvane {

void ActionState23_12::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<TagCostModule>(owner.gameObject(), KindASkillParts::Cost(owner, SkillGauge::CostB)));
    modules.push_back(std::make_unique<StateModule984>(KindASkillParts::Mover(owner)));
    modules.push_back(std::make_unique<MoveInputModule>(KindASkillParts::Mover(owner)));
    modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner), KindASkillParts::Level(owner),
                                                        std::vector<std::string>{EntryName()}));
}

void ActionState23_12::OnEnter() {
    // Cleared before the base entry runs, so that a new run starts in the take-off phase.
    leaping = false;
    KindASkillState::OnEnter();
}

void ActionState23_12::OnExit() {
    if (leapEffect) leapEffect->Deactivate();
    leaping = false;
    KindASkillState::OnExit();
}

void ActionState23_12::SpawnLeapEffect() {
    leapEffect = EffectPool::Instance()->Spawn(LeapEffectName, engine::Vector3::zero(), engine::Vector3::zero(),
                                               engine::Vector3::one() * EffectScale, Owner().gameObject(), false);
}

void ActionState23_12::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // The name check keeps another finished animation from starting the leap, and the flag keeps
    // the cross-fade from being requested again.
    if (leaping || !AnimStateInfoExt::IsFinished(info) || !info.IsName(EntryName())) return;
    KindASkillParts::Animation(Owner())->CrossFade(LeapEntry, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    leaping = true;
}

void ActionState23_12::OnUpdate() {
    if (!leaping) return;
    KindACharacter& owner = Owner();
    MoverCore& mover = *KindASkillParts::Mover(owner);
    mover.SetUseRootMotion(false);
    const bool player = owner.CompareTag(CharacterBase::kPlayerSideTag);
    const engine::Vector3 target = player ? GameState::TargetHolder.Value()->transform()->position()
                                          : KindASkillActs::PlayerUnitPosition();
    // Normalizing makes the input independent of distance: an offset of (3, 0, 4) becomes (0.6, 0,
    // 0.8), then about (0.4, 0, 0.53).
    mover.SetMoveInput((target - owner.transform()->position()).normalized() / SteerDivisor);
    KindASkillActs::FaceOnX(owner, target.x);
    if (leapEffect && !leapEffect->IsPlaying()) Machine().SendEvent(ToEvent(0));
}

}  // namespace orvane
