#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>

namespace orvane {

// One row of the area progress panel: the area's name, a mark for the current area and one for an
// area with something available. A row with a required half-day shows only from that half-day on.
class AreaProgressRow : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> label;
    engine::Ref<engine::Component> currentMark;
    engine::Ref<engine::Component> availableMark;
    // 0: always shown.
    int32_t requiredHalfDay = 0;

    void Set(const std::string& text, bool isCurrent, bool isAvailable);

    static void DescribeFields(engine::Fields<AreaProgressRow>& f) {
        f("label", &AreaProgressRow::label)("currentMark", &AreaProgressRow::currentMark)(
            "availableMark", &AreaProgressRow::availableMark)("requiredHalfDay", &AreaProgressRow::requiredHalfDay);
    }
};

}  // namespace orvane
