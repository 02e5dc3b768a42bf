#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <array>

namespace orvane {

// The HUD panel of the current meal's combination: its name, its value and the images of its two
// foods. Joins the HUD's food group when it wakes. Holds the two image loads until the next refresh.
class CombinationPanel : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> nameText;
    engine::Ref<ui::TMP_Text> valueText;
    engine::Ref<ui::Image> ingredientImageA;
    engine::Ref<ui::Image> ingredientImageB;
    engine::Ref<ui::RectTransform> valueRect;

    void Refresh();

    static void DescribeFields(engine::Fields<CombinationPanel>& f) {
        f("nameText", &CombinationPanel::nameText)("valueText", &CombinationPanel::valueText)(
            "ingredientImageA", &CombinationPanel::ingredientImageA)("ingredientImageB",
                                                                     &CombinationPanel::ingredientImageB)(
            "valueRect", &CombinationPanel::valueRect);
    }

protected:
    void Awake() override;
    void OnDestroy() override { ReleaseImages(); }

private:
    void ReleaseImages();

    std::array<addressables::AsyncOperationHandle<engine::Sprite>, 2> images_;
};

}  // namespace orvane
