#include "ui/menu/captions/CaptionBlock.h"

#include "ui/menu/captions/CaptionTextKeys.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void CaptionBlock::ShowStyle1(std::string_view titleKey, std::string_view detailKey, int32_t n,
                              const engine::Ref<engine::Sprite>& image) {
    Style2Root->SetActive(false);
    Style1Root->SetActive(true);
    Style1Title->set_text(CaptionTextKeys::GetA(titleKey));
    Style1Detail->set_text(CaptionTextKeys::GetComposed(detailKey, n));
    Style1Image->set_sprite(image);
}

void CaptionBlock::ShowStyle2(std::string_view titleKey, std::string_view detailKey, engine::Color colour) {
    Style1Root->SetActive(false);
    Style2Root->SetActive(true);
    Style2Title->set_text(CaptionTextKeys::GetB(titleKey));
    Style2Detail->set_text(CaptionTextKeys::GetB(detailKey));
    Style2Detail->set_color(colour);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CaptionBlock, CaptionBlock)
