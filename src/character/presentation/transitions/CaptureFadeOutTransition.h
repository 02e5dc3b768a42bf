#pragma once

#include "character/presentation/transitions/CaptureFadeTransition.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// Out-transition: the current frame freezes and darkens to black.
class CaptureFadeOutTransition : public CaptureFadeTransition<CaptureFadeOutTransition> {
public:
    // The colour the fade ends on.
    static constexpr engine::Color EndColor{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color PlayColor = engine::Color::white();
    static constexpr engine::Color StopColor = EndColor;
    static engine::Color ColorAt(float share) { return engine::Color::Lerp(EndColor, engine::Color::white(), 1.0f - share); }

    static void DescribeFields(engine::Fields<CaptureFadeOutTransition>& f);
};

}  // namespace orvane
