/*
 * Fills one of two caption layouts after hiding the other. The callers pass keys, not texts:
 * CaptionTextKeys turns them into localized strings, with a number worked into the detail of the
 * first style.
 */
#include "ui/menu/captions/CaptionBlock.h"

#include "ui/menu/captions/CaptionTextKeys.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void CaptionBlock::ShowStyle1(std::string_view titleKey, std::string_view detailKey, int32_t n,
                              const engine::Ref<engine::Sprite>& image) {
    if (Style2Root) Style2Root->SetActive(false);
    if (Style1Root) Style1Root->SetActive(true);
    if (Style1Title) Style1Title->set_text(CaptionTextKeys::GetA(titleKey));
    if (Style1Detail) Style1Detail->set_text(CaptionTextKeys::GetComposed(detailKey, n));
    // A null image is assigned as well, so the picture of an earlier caption does not stay behind.
    if (Style1Image) Style1Image->set_sprite(image);
}

// Both texts come through GetB, unlike the first style, so a title key of one style is not looked
// up in the other's table.
void CaptionBlock::ShowStyle2(std::string_view titleKey, std::string_view detailKey, engine::Color colour) {
    if (Style1Root) Style1Root->SetActive(false);
    if (Style2Root) Style2Root->SetActive(true);
    if (Style2Title) Style2Title->set_text(CaptionTextKeys::GetB(titleKey));
    if (Style2Detail) {
        Style2Detail->set_text(CaptionTextKeys::GetB(detailKey));
        Style2Detail->set_color(colour);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CaptionBlock, CaptionBlock)
