/*
 * Adds a newly created row to the current page's dish rows; without a page it joins no list and
 * gets no values.
 */
#include "ui/info/status/DishEffectRow.h"

#include "ui/info/status/CharacterStatusScreen.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DishEffectRow, DishEffectRow)

namespace orvane {

void DishEffectRow::Awake() {
    if (const engine::Ref<CharacterStatusScreen> screen = CharacterStatusScreen::Current())
        screen->DishRows().push_back(engine::Ref<DishEffectRow>(this));
}

}  // namespace orvane
