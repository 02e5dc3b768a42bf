#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

// The panel beside a shop list that shows the current row: name, effect, price and icon.
class ShopDetailPanel : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> NameText;
    engine::Ref<ui::TMP_Text> EffectText;
    engine::Ref<ui::TMP_Text> PriceText;
    engine::Ref<ui::Image> IconImage;

    static void DescribeFields(engine::Fields<ShopDetailPanel>& f) {
        f("NameText", &ShopDetailPanel::NameText)("EffectText", &ShopDetailPanel::EffectText)(
            "PriceText", &ShopDetailPanel::PriceText)("IconImage", &ShopDetailPanel::IconImage);
    }
};

}  // namespace orvane
