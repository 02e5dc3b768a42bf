#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// The record a skill animation event carries in its string parameter, as JSON ({"Value": 0.25}).
struct AnimationEventRecord {
    float Value = 0.0f;

    // None for text that is no JSON object or whose Value is not a number a float can hold.
    static std::optional<AnimationEventRecord> FromJson(std::string_view text);
};

}  // namespace orvane
