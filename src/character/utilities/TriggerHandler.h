#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Base of what a scene hooks onto a trigger channel of a TriggerChannelRelay.
class TriggerHandler : public engine::MonoBehaviour {
public:
    // The channel's flag was set.
    virtual void Set(bool /*flag*/) {}
    // The channel fired.
    virtual void Fire() {}
    // The relay refreshes the channels that refresh.
    virtual void Refresh() {}
};

}  // namespace orvane
