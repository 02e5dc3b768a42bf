#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"
#include "ui/CanvasGroup.h"

#include <memory>

namespace orvane {

// Fades a canvas group in over its configured duration; a new fade cancels the one before it.
class TweenHelper : public engine::MonoBehaviour {
public:
    engine::Ref<ui::CanvasGroup> Group;
    float Duration = 0.3f;

    // From alpha 0 to 1; callers may leave it running. Ends at once without a group.
    task::Task<void> FadeInAsync();

    static void DescribeFields(engine::Fields<TweenHelper>& f) {
        f("Group", &TweenHelper::Group)("Duration", &TweenHelper::Duration);
    }

private:
    std::shared_ptr<task::CancellationTokenSource> fade_;
};

}  // namespace orvane
