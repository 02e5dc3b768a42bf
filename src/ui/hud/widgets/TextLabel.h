#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <string>

namespace orvane {

// A guarded wrapper around one text: every operation does nothing without the text.
class TextLabel : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> text;

    void TrySetText(const std::string& value);
    void Clear() { TrySetText(std::string()); }
    // Empty without the text.
    std::string GetText() const;
    void SetColor(engine::Color colour);
    // Left when true, right when false.
    void SetLeftAligned(bool left);

    static void DescribeFields(engine::Fields<TextLabel>& f) { f("text", &TextLabel::text); }
};

}  // namespace orvane
