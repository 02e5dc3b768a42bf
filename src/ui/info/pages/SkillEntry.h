#pragma once

#include "ui/info/pages/ComboButton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// One line of a skill list: the name key, the value text, the type groups and the button sequence.
struct SkillEntry {
    SkillEntry() = default;
    SkillEntry(std::string label, std::string valueText) : Label(std::move(label)), ValueText(std::move(valueText)) {}

    // Key of the skill name.
    std::string Label;
    std::string ValueText;
    // Key of the skill detail text (special skills only).
    std::optional<std::string> DescriptionKey;
    // Group ids in table order; id n shows group icon n (from 1).
    std::vector<int32_t> GroupIds;
    // In press order.
    std::vector<ComboButton> Buttons;
};

}  // namespace orvane
