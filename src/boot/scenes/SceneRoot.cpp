/*
 * Starts a root's enter and leave routines as coroutines owned by the root itself.
 */
#include "boot/scenes/SceneRoot.h"

#include "engine/serialization/Fields.h"

namespace orvane {

void SceneRoot::DescribeFields(engine::Fields<SceneRoot>& f) {
    f("Progress", &SceneRoot::progress_)("Weight", &SceneRoot::weight_);
}

engine::StartedCoroutine SceneRoot::BeginEnter(std::shared_ptr<SceneParameter> parameter) {
    // Stored before the routine starts, so that EnterRoutine can read Parameter().
    SetParameter(std::move(parameter));
    return StartCoroutine(EnterRoutine());
}

engine::StartedCoroutine SceneRoot::BeginLeave() { return StartCoroutine(LeaveRoutine()); }

}  // namespace orvane
