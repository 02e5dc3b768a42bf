#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Canvas.h"
#include "ui/tmp/TMP_Text.h"

#include <string>

namespace orvane {

// The battle's caption: a text panel that takes the unit panel list's caption slot when it wakes.
class CaptionPanel : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> captionText;
    engine::Ref<ui::Canvas> canvas;

    void SetText(const std::string& text);

    static void DescribeFields(engine::Fields<CaptionPanel>& f) {
        f("captionText", &CaptionPanel::captionText)("canvas", &CaptionPanel::canvas);
    }

protected:
    void Awake() override;
};

}  // namespace orvane
