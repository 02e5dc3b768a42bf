#pragma once

#include "character/utilities/TriggerHandler.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// One channel of a TriggerChannelRelay: its handlers, whether it takes part in a refresh, and the
// flag its set operation hands to the handlers.
struct TriggerChannel {
    std::vector<engine::Ref<TriggerHandler>> Handlers;
    bool Refreshes = false;
    bool Flag = false;

    static void DescribeFields(engine::Fields<TriggerChannel>& f) {
        f("Handlers", &TriggerChannel::Handlers)("Refreshes", &TriggerChannel::Refreshes)("Flag", &TriggerChannel::Flag);
    }
};

}  // namespace orvane
