#pragma once

#include "event/StepHandle.h"
#include "event/steps/ChoicePayload.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The event scripts' service for message windows. An operation left out by an implementation
// does nothing.
class IEventMessageService {
public:
    virtual ~IEventMessageService() = default;

    // ---- Choices and the HUD's id list ----
    // Shows the choices added so far; the step's result is the picked row's payload. With a default
    // index of 0 or more, skipping the step picks that row (the last one when fewer are shown); a
    // negative index cannot be skipped. The default answers a finished step without a pick.
    virtual std::shared_ptr<StepHandle<ChoicePayload>> ShowChoices(std::int32_t /*defaultIndex*/) {
        auto step = std::make_shared<StepHandle<ChoicePayload>>();
        step->SetDone(true);
        return step;
    }
    // Whether the HUD's id list holds the id.
    virtual bool HasHudEntry(std::int32_t /*id*/) { return false; }
};

}  // namespace orvane
