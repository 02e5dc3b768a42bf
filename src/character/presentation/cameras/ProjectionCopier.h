#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"

namespace orvane {

// Copies the source camera's projection onto the target camera two frames after Start or Refresh.
class ProjectionCopier : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> Target;
    engine::Ref<engine::Camera> Source;

    // Starts the copy without waiting for it.
    void Start() override { CopyLaterAsync(engine::Ref<ProjectionCopier>(this)).Forget(); }
    // As Start; returns false.
    bool Refresh() {
        CopyLaterAsync(engine::Ref<ProjectionCopier>(this)).Forget();
        return false;
    }

    static void DescribeFields(engine::Fields<ProjectionCopier>& f) {
        f("Target", &ProjectionCopier::Target)("Source", &ProjectionCopier::Source);
    }

private:
    // Waits two frames at the update timing, then copies; a copier destroyed meanwhile copies nothing.
    // A missing camera faults the task (reported as unobserved).
    static task::Task<void> CopyLaterAsync(engine::Ref<ProjectionCopier> self);
};

}  // namespace orvane
