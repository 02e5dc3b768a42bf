#pragma once

#include "ui/info/pages/SkillRow.h"

#include <optional>
#include <string>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// The special skill's row: name, value, description and pooled group icons.
class SpecialSkillRow : public SkillRow {
public:
    std::vector<engine::Ref<ui::Image>> IconPool;

    // A value that is not a non-zero integer shows the no-power text.
    void Setup(std::string_view nameKey, std::string_view valueText, const std::vector<int32_t>& groupIds,
               const std::optional<std::string>& descriptionKey);

    static void DescribeFields(engine::Fields<SpecialSkillRow>& f);
};

}  // namespace orvane
