#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Button.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>

namespace orvane {

// One text entry: a label, its button and the id it stands for (-1 for none).
class TextHolder : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> label;
    engine::Ref<ui::Button> button;
    std::int32_t id = -1;

    // Empty without the label.
    std::string GetText() const { return label ? label->text() : std::string(); }
    void SetText(const std::string& text) {
        if (label) label->set_text(text);
    }

    static void DescribeFields(engine::Fields<TextHolder>& f) {
        f("label", &TextHolder::label)("button", &TextHolder::button)("id", &TextHolder::id);
    }
};

}  // namespace orvane
