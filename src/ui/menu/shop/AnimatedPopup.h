#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"

#include <string_view>

namespace orvane {

// A popup that plays one animator state when it is enabled and disables itself once that state
// has played through. Disabling hides the animator's object and clears the current quest's start
// and end signals.
class AnimatedPopup : public engine::MonoBehaviour {
public:
    static constexpr std::string_view OpenStateName = "Open";
    static int OpenStateHash();

    engine::Ref<engine::Animator> PopupAnimator;

    // Opening is enabling the component, closing is disabling it.
    bool IsOpen() const { return enabled(); }
    void SetOpenState(bool open) { set_enabled(open); }

    void Show();
    void Hide();
    void OnEnable() override { Show(); }
    void OnDisable() override { Hide(); }

    static void DescribeFields(engine::Fields<AnimatedPopup>& f) { f("Animator", &AnimatedPopup::PopupAnimator); }

private:
    void Watch();

    rx::Disposable watch_;
};

}  // namespace orvane
