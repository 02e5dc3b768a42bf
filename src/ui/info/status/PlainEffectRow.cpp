/*
 * Adds a newly created row to the current page's plain rows, where later builds find it again to
 * reuse or hide.
 */
#include "ui/info/status/PlainEffectRow.h"

#include "ui/info/status/CharacterStatusScreen.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::PlainEffectRow, PlainEffectRow)

namespace orvane {

void PlainEffectRow::Awake() {
    if (const engine::Ref<CharacterStatusScreen> screen = CharacterStatusScreen::Current())
        screen->PlainRows().push_back(engine::Ref<PlainEffectRow>(this));
}

}  // namespace orvane
