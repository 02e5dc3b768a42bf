/*
 * Declares a component that holds two text references and describes them to the engine as named
 * fields; SetTexts writes through both, so each must be assigned before it is called.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <string>

namespace orvane {

// A label of two texts set together.
class TwoTextLabel : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> FirstText;
    engine::Ref<ui::TMP_Text> SecondText;

    void SetTexts(const std::string& first, const std::string& second);

    static void DescribeFields(engine::Fields<TwoTextLabel>& f) {
        f("FirstText", &TwoTextLabel::FirstText)("SecondText", &TwoTextLabel::SecondText);
    }
};

}  // namespace orvane
