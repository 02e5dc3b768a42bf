#include "ui/info/status/AnimationEventRecord.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace orvane {

std::optional<AnimationEventRecord> AnimationEventRecord::FromJson(std::string_view text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    AnimationEventRecord record;
    if (const auto value = doc.find("Value"); value != doc.end()) {
        if (!value->is_number()) return std::nullopt;
        // A number beyond float's range has no float value (converting it would be undefined).
        const double number = value->get<double>();
        if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
        record.Value = static_cast<float>(number);
    }
    return record;
}

}  // namespace orvane
