/*
 * Hands its two labels to the shared OnOffLabelColors painter, and registers Apply so that it can
 * be called as a message.
 */
#include "ui/menu/options/TogglePairColors.h"

#include "presentation/focus/CursorTargetHighlight.h"
#include "ui/menu/options/OnOffOptionRow.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The order of the arguments decides the look: swapping them would highlight the second label
// instead.
void TogglePairColors::Apply() { OnOffLabelColors::Paint(FirstButton, SecondButton); }

void TogglePairColors::DescribeFields(engine::Fields<TogglePairColors>& f) {
    f("FirstButton", &TogglePairColors::FirstButton)("SecondButton", &TogglePairColors::SecondButton);
}

void TogglePairColors::RegisterMessages(engine::MessageTable<TogglePairColors>& m) {
    m.Add("Apply", &TogglePairColors::Apply);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TogglePairColors, TogglePairColors)
