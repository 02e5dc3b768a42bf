#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>

namespace orvane {

// A component that the loading progress and the screen transition look up by name.
class NamedComponent : public engine::MonoBehaviour {
public:
    virtual const std::string& Name() const = 0;
};

}  // namespace orvane
