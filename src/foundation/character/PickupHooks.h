#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace sound {
class SoundEvent;
}

namespace orvane {

// What a collected pickup hands on: its money or item to the run's item service, and the pickup
// sound of the asset manager. The item service and the boot's asset code set these when the library
// loads; left unset, nothing is granted and no sound plays.
struct PickupHooks {
    using GrantMoneyFn = void(std::int32_t itemId, const engine::Vector3& position);
    inline static constinit GrantMoneyFn* GrantMoney = nullptr;
    using GrantItemFn = void(std::int32_t itemId);
    inline static constinit GrantItemFn* GrantItem = nullptr;
    using PickupSoundFn = engine::Ref<sound::SoundEvent>();
    inline static constinit PickupSoundFn* PickupSound = nullptr;
};

}  // namespace orvane
