#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "rx/Subject.h"

namespace orvane {

// The ride announcements of a character: it boards a carrier, and it leaves it again.
class CarrierRideEvents : public engine::MonoBehaviour {
public:
    struct Boarding {
        // The carrier's transform, followed while riding.
        engine::Ref<engine::Transform> Carrier;
        // The object that boarded (told to the rider's notify target).
        engine::Ref<engine::GameObject> Object;
    };

    rx::Subject<Boarding> Boarded;
    // The other character's object, told when the ride ends.
    rx::Subject<engine::Ref<engine::GameObject>> Left;

    void Board(const engine::Ref<engine::Transform>& carrier, const engine::Ref<engine::GameObject>& object) {
        Boarded.OnNext(Boarding{carrier, object});
    }
    void Leave(const engine::Ref<engine::GameObject>& other) { Left.OnNext(other); }
};

}  // namespace orvane
