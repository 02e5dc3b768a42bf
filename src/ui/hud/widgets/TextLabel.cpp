/*
 * Passes text, colour and alignment on to one referenced text, testing the reference before each
 * use.
 */
#include "ui/hud/widgets/TextLabel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TextLabel, TextLabel)

namespace orvane {

// Clear also comes through here, so it shares this test.
void TextLabel::TrySetText(const std::string& value) {
    if (text) text->set_text(value);
}

std::string TextLabel::GetText() const { return text ? text->text() : std::string(); }

void TextLabel::SetColor(engine::Color colour) {
    if (text) text->set_color(colour);
}

void TextLabel::SetLeftAligned(bool left) {
    if (text) text->set_alignment(left ? ui::TextAlignmentOptions::Left : ui::TextAlignmentOptions::Right);
}

}  // namespace orvane
