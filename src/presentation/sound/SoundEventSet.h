#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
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
};

}  // namespace orvane
