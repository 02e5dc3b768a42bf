#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

// The status page's section of the body's buff skill while it is in force: its name and detail.
// Becomes the page's special section when it is created.
class SpecialEffectSection : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> nameText;
    engine::Ref<ui::TMP_Text> detailText;
    engine::Ref<ui::RectTransform> rect;

    task::Task<void> RefreshAsync();
    float Height() const { return rect ? rect->rect().height() : 0.0f; }

    static void DescribeFields(engine::Fields<SpecialEffectSection>& f) {
        f("nameText", &SpecialEffectSection::nameText)("detailText", &SpecialEffectSection::detailText)(
            "rect", &SpecialEffectSection::rect);
    }

protected:
    void Awake() override;
};

}  // namespace orvane
