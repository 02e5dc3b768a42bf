/*
 * Reaches an owner's animation, mover, stamina timer, visuals and the world services for the
 * kind-A states. Nothing is stored here: a part is looked up again on the call, from the owner or
 * from a global service. Planar input takes one of two paths: ScaledVelocity returns a velocity
 * corrected by ModelScale and SpeedFactor, while SetPlanarInput hands the mover a plain multiple.
 * The animation tests build on Is, which turns an index into a state name; CurrentIs, Finished and
 * DropsAfterFinished add the layer state, the elapsed time and the command.
 */
#include "states/kinda/KindAGroundParts.h"

#include "character/utilities/CharacterUtil.h"
#include "character/visuals/CharacterVisuals.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/core/services/IGameSettings.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/KindACharacterLink.h"
#include "motor/AnimatorMotionProbe.h"
#include "presentation/time/WorldPauseController.h"
#include "states/kinda/skills/KindASkillState.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

CharacterParams& KindAGroundParts::Params(const KindACharacter& owner) { return KindASkillParts::Params(owner); }

RootMotionBridge& KindAGroundParts::Mover(const KindACharacter& owner) { return owner.Bridge(); }

CharacterAnimation& KindAGroundParts::Animation(const KindACharacter& owner) {
    return *KindASkillParts::Animation(owner);
}

bool KindAGroundParts::Exhausted(const KindACharacter& owner) { return owner.StaminaFlags().IsDepleted(); }

engine::Ref<StateFlagTimer> KindAGroundParts::Regen(const KindACharacter& owner) {
    return owner.GetComponent<StateFlagTimer>();
}

// The owner counts as active only by identity: the status component found under the registry's
// active body must be the very same object as the owner's, not merely an equal one. Without an
// active body the lookup is skipped and the owner gets the rate for inactive characters.
float KindAGroundParts::RegenRate(const KindACharacter& owner) {
    const engine::Ref<engine::GameObject>& body = CharacterStatusRegistry::Instance()->ActiveBody;
    const engine::Ref<CharacterComponent> active =
        body ? body->GetComponentInChildren<CharacterComponent>(true) : engine::Ref<CharacterComponent>();
    // The cast brings the owner's status to its CharacterComponent base, so both sides compare
    // addresses of the same base type.
    const bool isActive = active && active.get() == static_cast<const CharacterComponent*>(&Status(owner));
    return IGameSettings::FlagTimeFor(isActive);
}

void KindAGroundParts::StartRegeneration(const KindACharacter& owner) {
    // The rate is worked out only once a timer is found, so a character without one never touches
    // the registry or the settings here.
    if (const engine::Ref<StateFlagTimer> timer = Regen(owner)) timer->Start(RegenRate(owner));
}

void KindAGroundParts::StopRegeneration(const KindACharacter& owner) {
    if (const engine::Ref<StateFlagTimer> timer = Regen(owner)) timer->Stop();
}

void KindAGroundParts::TriggerRegeneration(const KindACharacter& owner) {
    if (const engine::Ref<StateFlagTimer> timer = Regen(owner)) timer->Trigger();
}

float KindAGroundParts::Yaw(const KindACharacter& owner) { return owner.transform()->rotation().eulerAngles().y; }

bool KindAGroundParts::FacingPositiveX(const KindACharacter& owner) {
    return CharacterUtil::IsFacingPositiveX(Yaw(owner));
}

bool KindAGroundParts::IsPlayerSide(const KindACharacter& owner) {
    return owner.CompareTag(CharacterBase::kPlayerSideTag);
}

void KindAGroundParts::PlayIdleByFacing(const KindACharacter& owner, int32_t negative, int32_t positive,
                                        float transition) {
    // The last argument starts the clip from its beginning.
    Animation(owner).CrossFade(FacingPositiveX(owner) ? positive : negative, transition, 0.0f);
}

float KindAGroundParts::ModelScale(const KindACharacter& owner) {
    // Read every frame of the moving states: through the transform itself, not a reference to it.
    const AnimatorMotionProbe* model = Mover(owner).MotionSource().get();
    // A missing model falls back to 1, but a model whose transform is gone throws: the first is an
    // allowed setup, the second a broken one.
    if (!model) return 1.0f;
    const engine::Transform* transform = model->transformPtr();
    if (!transform || !transform->alive()) throw engine::NullReferenceException();
    // Must come before front(), which has no valid result on an empty child list.
    if (transform->childCount() == 0) return 1.0f;
    const engine::Transform* child = transform->children().front();
    if (!child->alive()) throw engine::NullReferenceException();
    const float scale = child->localScale().x;
    // Only an exact 0 is replaced. A negative scale passes through and turns the sign of the
    // velocity ScaledVelocity divides by it.
    return scale == 0.0f ? 1.0f : scale;
}

float KindAGroundParts::SpeedFactor() { return CharacterStatusRegistry::Instance()->SpeedFactor(); }

void KindAGroundParts::SetVariantParts(const KindACharacter& owner,
                                       std::initializer_list<std::pair<int32_t, bool>> parts) {
    const engine::Ref<CharacterVisuals>& visuals = Status(owner).Visuals;
    if (!visuals) return;
    for (const auto& [key, active] : parts) visuals->SetVariantPartActive(key, active);
}

bool KindAGroundParts::Is(const engine::AnimatorStateInfo& info, int32_t index) {
    // The index is not range-checked, so callers must pass one that StateNames() holds.
    return info.IsName(CharacterAnimation::StateNames()[static_cast<size_t>(index)]);
}

bool KindAGroundParts::CurrentIs(const KindACharacter& owner, int32_t index) {
    return Is(Animation(owner).GetCurrentStateInfo(), index);
}

bool KindAGroundParts::Finished(const engine::AnimatorStateInfo& info, int32_t index) {
    // The time is tested first, so the name is looked up only for a state that has already run
    // through once.
    return info.normalizedTime() >= 1.0f && Is(info, index);
}

bool KindAGroundParts::DropsAfterFinished(const KindACharacter& owner, int32_t command, int32_t index) {
    // Other commands leave before the animator is read. With 17 or 20 the answer still depends on
    // the clip: halfway through it, at 0.5, the result is false and the command is kept.
    if (command != 17 && command != 20) return false;
    return Finished(Animation(owner).GetCurrentStateInfo(), index);
}

engine::Vector3 KindAGroundParts::ScaledVelocity(const KindACharacter& owner, const engine::Vector2& input,
                                                 float factorX, float factorZ) {
    const float scale = ModelScale(owner);
    const float speed = SpeedFactor();
    // Input y moves the character along world z, and height stays 0. For example, input (1, 0.5)
    // with factors 4 and 2, scale 2 and speed 1.5 gives x = 1 * 4 / 2 * 1.5 = 3 and z = 0.5 * 2 /
    // 2 * 1.5 = 0.75.
    return engine::Vector3(input.x * factorX / scale * speed, 0.0f, input.y * factorZ / scale * speed);
}

void KindAGroundParts::Footstep(const KindACharacter& owner) {
    GroundSurfaceEffects::PlayFootstep(owner.EventRelay().Checked());
}

void KindAGroundParts::SetPlanarInput(const KindACharacter& owner, const engine::Vector2& input, float factor) {
    // Neither model scale nor speed factor is applied here, so a caller that wants them must put
    // them into the factor.
    Mover(owner).SetMoveInput(engine::Vector3(input.x * factor, 0.0f, input.y * factor));
}

void KindAGroundParts::StopForLanding(const KindACharacter& owner) {
    RootMotionBridge& mover = Mover(owner);
    mover.UpdateHoldTimer(false);
    // Input set earlier would otherwise stay on the mover and keep driving the character after the
    // landing.
    mover.SetMoveInput(engine::Vector3::zero());
}

std::vector<std::string> KindAGroundParts::AnimationName(int32_t index) {
    return {CharacterAnimation::StateNames()[static_cast<size_t>(index)]};
}

bool KindAGroundParts::InteractionLock() {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    return battle && battle->IsBusy();
}

bool KindAGroundParts::HasSingleKeyMinusOne(const KindACharacter& owner) {
    const engine::Ref<TimedEffectRegistry>& registry = Status(owner).TimedEffects;
    return registry && registry->HasSingleKeyMinusOne();
}

float KindAGroundParts::WorldSpeed() {
    const auto pause = GlobalGameState::WorldPause();
    return pause ? pause->Speed() : 1.0f;
}

bool KindAGroundParts::WorldRunning() {
    const auto pause = GlobalGameState::WorldPause();
    // No pause controller means running, which matches the speed of 1 that WorldSpeed returns in
    // the same case.
    return !pause || pause->IsRunning();
}

engine::Vector3 KindAGroundParts::ModelVelocity(const KindACharacter& owner) {
    // This is the velocity reported by the animated model, while BodyVelocity reads the physics
    // body; the two can differ, so they are not interchangeable.
    const engine::Ref<AnimatorMotionProbe>& model = Mover(owner).MotionSource();
    return model ? model->Velocity() : engine::Vector3::zero();
}

engine::Vector3 KindAGroundParts::BodyVelocity(KindACharacter& owner) {
    return owner.GetCachedComponent().Checked().velocity();
}

}  // namespace orvane
