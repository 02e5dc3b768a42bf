#include "ui/info/status/AnimationEventRecord.h"

#include <nlohmann/json.hpp>

namespace orvane {

std::optional<AnimationEventRecord> AnimationEventRecord::FromJson(std::string_view text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    AnimationEventRecord record;
    if (const auto value = doc.find("Value"); value != doc.end()) {
        if (!value->is_number()) return std::nullopt;
        record.Value = value->get<float>();
    }
    return record;
}

}  // namespace orvane
