/*
 * Counts frames against real time and, once a period has passed, writes the rate to the text found
 * at start.
 */
#include "motor/samples/utilities/FpsReadout.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

namespace orvane {

void FpsReadout::Start() {
    nextPeriodEnd_ = engine::Time::realtimeSinceStartup() + kPeriod;
    text_ = GetComponent<ui::Text>();
}

void FpsReadout::Update() {
    ++frameCount_;
    if (!(engine::Time::realtimeSinceStartup() > nextPeriodEnd_)) return;
    // Dividing by 0.5 doubles the count: 31 frames read 62.
    currentValue_ = static_cast<int32_t>(static_cast<float>(frameCount_) / kPeriod);
    frameCount_ = 0;
    // Stepping from the old end, not from now, keeps the frame's overshoot from adding up.
    nextPeriodEnd_ += kPeriod;
    text_->set_text(fmt::format(fmt::runtime(kFormat), currentValue_));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FpsReadout, FpsReadout)
