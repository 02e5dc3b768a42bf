#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>

namespace orvane {

// A row of an item list: name, detail, count and icon.
class ItemInfoRow : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> NameText;
    engine::Ref<ui::TMP_Text> DetailText;
    engine::Ref<ui::TMP_Text> CountText;
    engine::Ref<ui::Image> IconImage;

    // The three texts; the icon only when one is given (none keeps the current one).
    void Setup(const std::string& name, const std::string& detail, int32_t count, const engine::Ref<engine::Sprite>& icon);

    static void DescribeFields(engine::Fields<ItemInfoRow>& f) {
        f("NameText", &ItemInfoRow::NameText)("DetailText", &ItemInfoRow::DetailText)("CountText", &ItemInfoRow::CountText)(
            "IconImage", &ItemInfoRow::IconImage);
    }
};

}  // namespace orvane
