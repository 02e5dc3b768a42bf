/*
 * Fills one row from a backlog entry, using empty text for a missing speaker or message, and
 * activates it last so that it appears with its new content.
 */
#include "presentation/widgets/BacklogRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void BacklogRow::Set(const BacklogEntry& entry) {
    Title->set_text(entry.SpeakerText.value_or(""));
    Title->set_color(entry.Highlight ? MarkedColor : NormalColor);
    Body->set_text(entry.MessageText.value_or(""));
    gameObject()->SetActive(true);
}

void BacklogRow::Hide() { gameObject()->SetActive(false); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BacklogRow, BacklogRow)
