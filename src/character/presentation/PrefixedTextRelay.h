#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <string>

namespace orvane {

// Sets a text component's text to a fixed prefix followed by a value.
class PrefixedTextRelay : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> Text;
    std::string Prefix;

    // Text = Prefix + value; a null access without a text component.
    void SetText(const std::string& value) { Text->set_text(Prefix + value); }
    // Hands the value unchanged to the text component's text setter.
    void Forward(const std::string& value) { Text->set_text(value); }

    static void DescribeFields(engine::Fields<PrefixedTextRelay>& f) {
        f("Text", &PrefixedTextRelay::Text)("Prefix", &PrefixedTextRelay::Prefix);
    }
};

}  // namespace orvane
