#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/FixedArrayValue.h"
#include "sound/SoundEvent.h"

#include <array>

namespace orvane {

// Four sound events of a scene object, played and stopped without an owner.
class SoundEventSet : public engine::MonoBehaviour {
public:
    std::array<engine::Ref<sound::SoundEvent>, 4> Events;

    void PlayThird();
    void StopFourth();
    // Stops each event that is set, in order.
    void StopAll();

    static void DescribeFields(engine::Fields<SoundEventSet>& f) { f("Events", &SoundEventSet::Events); }
};

}  // namespace orvane
