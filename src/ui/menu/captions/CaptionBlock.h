#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string_view>

namespace orvane {

// A detail caption in one of two styles: a title with a composed caption and a picture, or a title
// with a coloured detail. Showing one style hides the other. A widget left unset is skipped.
class CaptionBlock : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Style1Root;
    engine::Ref<ui::TMP_Text> Style1Title;
    engine::Ref<ui::TMP_Text> Style1Detail;
    engine::Ref<ui::Image> Style1Image;
    engine::Ref<engine::GameObject> Style2Root;
    engine::Ref<ui::TMP_Text> Style2Title;
    engine::Ref<ui::TMP_Text> Style2Detail;

    // The title of the title table, the caption composed of the detail key and n, the picture.
    void ShowStyle1(std::string_view titleKey, std::string_view detailKey, int32_t n, const engine::Ref<engine::Sprite>& image);
    // The title and the detail of the hint table, the detail in the colour.
    void ShowStyle2(std::string_view titleKey, std::string_view detailKey, engine::Color colour);

    static void DescribeFields(engine::Fields<CaptionBlock>& f) {
        f("Style1Root", &CaptionBlock::Style1Root)("Style1Title", &CaptionBlock::Style1Title)(
            "Style1Detail", &CaptionBlock::Style1Detail)("Style1Image", &CaptionBlock::Style1Image)(
            "Style2Root", &CaptionBlock::Style2Root)("Style2Title", &CaptionBlock::Style2Title)(
            "Style2Detail", &CaptionBlock::Style2Detail);
    }
};

}  // namespace orvane
