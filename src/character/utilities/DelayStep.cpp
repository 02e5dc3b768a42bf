/*
 * Turns the Seconds field into a frame-time delay that the caller awaits, and registers the
 * component's type with the engine.
 */
#include "character/utilities/DelayStep.h"

#include "engine/core/TypeRegistry.h"
#include "task/Waits.h"

#include <chrono>

namespace orvane {

task::Task<void> DelayStep::WaitAsync() const {
    return task::Delay(std::chrono::duration<double>(Seconds), task::DelayType::DeltaTime,
                       task::PlayerLoopTiming::Update);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DelayStep, DelayStep)
