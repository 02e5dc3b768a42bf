#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

class CharacterComponent;

// The body the player plays, as the status registry above keeps it; the registry sets both hooks
// when the library loads.
struct ActiveBodyHooks {
    // The active body's character component; false (and nothing written) without a registry or
    // while unset.
    using ComponentFn = bool(engine::Ref<CharacterComponent>& component);
    inline static constinit ComponentFn* Component = nullptr;
    // The active body, creating the registry when there is none; none while unset.
    using BodyFn = engine::Ref<engine::GameObject>();
    inline static constinit BodyFn* Body = nullptr;
};

}  // namespace orvane
