#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

class CarrierRider;

// An object told about riders and rides (a component next to the rider).
class IRideListener {
public:
    virtual ~IRideListener() = default;

    // A rider announces itself: when it starts, and after it has left a carrier.
    virtual void OnRiderAnnounced(CarrierRider& rider) = 0;
    // An object of a ride: the object that boarded, or the other character once the ride ends.
    virtual void OnRideObjectAnnounced(const engine::Ref<engine::GameObject>& object) = 0;
};

}  // namespace orvane
