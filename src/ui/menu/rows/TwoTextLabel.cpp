/*
 * Hands both strings to their text components in one call, so the pair changes together.
 */
#include "ui/menu/rows/TwoTextLabel.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void TwoTextLabel::SetTexts(const std::string& first, const std::string& second) {
    FirstText->set_text(first);
    SecondText->set_text(second);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TwoTextLabel, TwoTextLabel)
