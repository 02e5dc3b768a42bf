/*
 * Puts one area's name and marks into its widgets, skipping those not assigned.
 */
#include "ui/info/area/AreaProgressRow.h"

#include "foundation/state/GameState.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaProgressRow, AreaProgressRow)

namespace orvane {

void AreaProgressRow::Set(const std::string& text, bool isCurrent, bool isAvailable) {
    if (label) label->set_text(text);
    if (currentMark) currentMark->gameObject()->SetActive(isCurrent);
    if (availableMark) availableMark->gameObject()->SetActive(isAvailable);
    // With 3, the row hides at a phase count of 2 and shows at 3; with 0 its active state is left
    // alone.
    if (requiredHalfDay != 0) gameObject()->SetActive(GameState::PhaseCount >= requiredHalfDay);
}

}  // namespace orvane
