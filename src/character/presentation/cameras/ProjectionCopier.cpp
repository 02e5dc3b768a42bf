/*
 * Copies one camera's projection matrix to another after a short wait.
 */
#include "character/presentation/cameras/ProjectionCopier.h"

#include "engine/core/TypeRegistry.h"
#include "task/Waits.h"

namespace orvane {

task::Task<void> ProjectionCopier::CopyLaterAsync(engine::Ref<ProjectionCopier> self) {
    co_await task::DelayFrame(2, task::PlayerLoopTiming::Update);
    // The copier may have been destroyed during the wait, so its members are not touched before
    // this test.
    if (!self) co_return;
    self->Target->set_projectionMatrix(self->Source->projectionMatrix());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ProjectionCopier, ProjectionCopier)
