#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// A behaviour switched on once a flag has been raised (its tracked count is at least 1).
struct FlagGatedBehaviour {
    std::string FlagName;
    engine::Ref<engine::Behaviour> Target;

    // Enables the target when the flag is raised; never disables it.
    void Apply() const;

    static void DescribeFields(engine::Fields<FlagGatedBehaviour>& f);
};

}  // namespace orvane
