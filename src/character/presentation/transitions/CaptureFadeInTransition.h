#pragma once

#include "character/presentation/transitions/CaptureFadeTransition.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// In-transition: the screen starts black and clears.
class CaptureFadeInTransition : public CaptureFadeTransition<CaptureFadeInTransition> {
public:
    // The colour the fade starts from.
    static constexpr engine::Color StartColor{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color PlayColor = StartColor;
    static constexpr engine::Color StopColor = engine::Color::clear();
    static engine::Color ColorAt(float share) { return engine::Color::Lerp(StartColor, engine::Color::clear(), share); }

    static void DescribeFields(engine::Fields<CaptureFadeInTransition>& f);
};

}  // namespace orvane
