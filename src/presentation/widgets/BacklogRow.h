#pragma once

#include "foundation/scripting/BacklogEntry.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

// One row of the backlog view: who spoke (in the marked colour for a highlighted line) and what.
class BacklogRow : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> Title;
    engine::Ref<ui::TMP_Text> Body;
    engine::Color NormalColor{122.0f / 255.0f, 193.0f / 255.0f, 203.0f / 255.0f, 1.0f};
    engine::Color MarkedColor{103.0f / 255.0f, 146.0f / 255.0f, 249.0f / 255.0f, 1.0f};

    // Shows the entry and activates the row.
    void Set(const BacklogEntry& entry);
    void Hide();

    static void DescribeFields(engine::Fields<BacklogRow>& f) {
        f("Title", &BacklogRow::Title)("Body", &BacklogRow::Body)("NormalColor", &BacklogRow::NormalColor)(
            "MarkedColor", &BacklogRow::MarkedColor);
    }
};

}  // namespace orvane
