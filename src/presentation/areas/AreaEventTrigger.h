#pragma once

#include "event/EventScriptAsset.h"

#include "engine/core/Ref.h"

#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// A trigger volume of an area with its event script and the flag conditions that make it available.
struct AreaEventTrigger {
    engine::Vector3 Position;
    // Euler angles in degrees; the vertical-axis angle is the second component.
    engine::Vector3 Rotation;
    engine::Vector3 Size;
    engine::Ref<EventScriptAsset> Script;
    int64_t Value = 0;
    int64_t FurtherValue = 0;
    int32_t FirstInt = 0;
    int32_t SecondInt = 0;
    std::vector<std::string> Unnamed;
    std::vector<std::string> AnyOfFlags;
    std::vector<std::string> Further;
    std::vector<std::string> AllOfFlags;
    std::vector<std::string> AllOfFlags2;
    std::vector<std::string> NoneOfFlags;
    std::vector<std::string> NoneOfFlags2;

    // Every all-of flag counted, and some any-of flag counted when the any-of list has any.
    bool IsAvailable() const;
    // No none-of flag and no any-of flag counted.
    bool IsClear() const;
};

}  // namespace orvane
