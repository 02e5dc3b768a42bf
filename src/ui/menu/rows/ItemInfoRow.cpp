/*
 * Fills one list row by pushing the values given to Setup straight into its text and image
 * components, keeping no copy in the row.
 */
#include "ui/menu/rows/ItemInfoRow.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void ItemInfoRow::Setup(const std::string& name, const std::string& detail, int32_t count,
                        const engine::Ref<engine::Sprite>& icon) {
    NameText->set_text(name);
    DetailText->set_text(detail);
    CountText->set_text(std::to_string(count));
    if (icon) IconImage->set_sprite(icon);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ItemInfoRow, ItemInfoRow)
