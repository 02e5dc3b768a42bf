/*
 * Starts and stops one named state on several animators under a shared running flag. Play does
 * nothing while the flag is set, and an animation that runs out does not clear it by itself:
 * IsPlaying has to be asked, or Stop called, before Play works again.
 */
#include "presentation/widgets/AnimatorGroup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatorGroup, AnimatorGroup)

namespace orvane {

void AnimatorGroup::Play() {
    if (running_) return;
    running_ = true;
    for (const engine::Ref<engine::Animator>& animator : Animators) {
        if (!animator) continue;
        animator->set_enabled(true);
        animator->Play(StateName, 0, 0.0f);
    }
}

void AnimatorGroup::Stop(bool toEnd) {
    if (!running_) return;
    for (const engine::Ref<engine::Animator>& animator : Animators) {
        if (!animator) continue;
        if (toEnd) {
            animator->Play(StateName, 0, 1.0f);
        } else {
            animator->Play(0, 0, 0.0f);
            // A zero-time update applies the first frame at once; disabling the animator without
            // it would leave the old pose showing.
            animator->Update(0.0f);
            animator->set_enabled(false);
        }
    }
    running_ = false;
}

bool AnimatorGroup::IsPlaying() {
    if (!running_) return false;
    if (Animators.empty()) {
        running_ = false;
        return false;
    }
    for (const engine::Ref<engine::Animator>& animator : Animators)
        if (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime() < 1.0f) return true;
    running_ = false;
    return false;
}

}  // namespace orvane
