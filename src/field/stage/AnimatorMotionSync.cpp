/*
 * Feeds the Target animator from another animator and a rigid body: Start sets the initial flag
 * once, then Update copies the float and the moving state on every frame.
 */
#include "field/stage/AnimatorMotionSync.h"

#include "character/animation/CharacterAnimation.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

// Compares the text at compile time, so renaming the parameter on one side alone stops the build.
static_assert(AnimatorMotionSync::SourceFloatParameter == std::string_view(CharacterAnimation::MoveSpeedParameter));

engine::Ref<engine::Animator> AnimatorMotionSync::SourceAnimator() const {
    if (!Source) return {};
    if (auto* animator = dynamic_cast<engine::Animator*>(Source.get())) return engine::Ref<engine::Animator>(animator);
    return Source->GetComponentInChildren<engine::Animator>();
}

void AnimatorMotionSync::Start() { Target->SetBool(StartFlagParameter, InitialFlag); }

void AnimatorMotionSync::Update() {
    const engine::Ref<engine::Animator> source = SourceAnimator();
    Target->SetFloat(TargetFloatParameter, source->GetFloat(SourceFloatParameter));
    // Squared speeds spare a square root: 1e-10 corresponds to a speed of 0.00001.
    Target->SetBool(MovingParameter, Body->velocity().sqrMagnitude() >= MovingThreshold);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatorMotionSync, AnimatorMotionSync)
