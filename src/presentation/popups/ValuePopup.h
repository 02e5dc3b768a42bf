#pragma once

#include "presentation/popups/FloatingPopup.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>

namespace orvane {

// A floating popup that shows a number.
class ValuePopup : public FloatingPopup {
public:
    engine::Ref<ui::TMP_Text> Text;

    // The text shows the value in decimal.
    void SetValue(std::int32_t value);

    static void DescribeFields(engine::Fields<ValuePopup>& f) { f.Base<FloatingPopup>()("Text", &ValuePopup::Text); }
};

}  // namespace orvane
