/*
 * Moves the object by the animator's own motion during one named state.
 */
#include "foundation/character/RootMotionMover.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void RootMotionMover::Awake() { animator_ = GetComponent<engine::Animator>(); }

void RootMotionMover::OnAnimatorMove() {
    // In any other state the frame's motion is dropped, not saved up for later.
    if (!animator_->GetCurrentAnimatorStateInfo(0).IsName(StateName)) return;
    engine::Ref<engine::Transform> t = transform();
    // Only the position is applied; the animator's rotation is not.
    t->set_position(t->position() + animator_->deltaPosition());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RootMotionMover, RootMotionMover)
