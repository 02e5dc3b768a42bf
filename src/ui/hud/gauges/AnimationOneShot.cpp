/*
 * Checks the animator every frame and destroys the game object the first time the check passes,
 * after which the subscription ends.
 */
#include "ui/hud/gauges/AnimationOneShot.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

namespace orvane {

void AnimationOneShot::Start() {
    const engine::Ref<AnimationOneShot> self(this);
    rx::UpdateAsObservable(this)
        .Where([self](const rx::Unit&) {
            // A normalized time of 1 means one full pass of layer 0's state, so 0.99 still waits.
            return self && self->animator && self->animator->GetCurrentAnimatorStateInfo(0).normalizedTime() >= 1.0f &&
                   !self->animator->IsInTransition(0);
        })
        .First()
        .Subscribe([self](const rx::Unit&) {
            if (self) engine::Object::Destroy(self->gameObject());
        })
        .AddTo(this);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimationOneShot, AnimationOneShot)
