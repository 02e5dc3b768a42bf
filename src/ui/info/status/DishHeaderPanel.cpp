/*
 * Hands a newly created header to the current page, replacing the one held before; without a page
 * nothing is registered.
 */
#include "ui/info/status/DishHeaderPanel.h"

#include "ui/info/status/CharacterStatusScreen.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::DishHeaderPanel, DishHeaderPanel)

namespace orvane {

void DishHeaderPanel::Awake() {
    if (const engine::Ref<CharacterStatusScreen> screen = CharacterStatusScreen::Current())
        screen->SetDishHeader(engine::Ref<DishHeaderPanel>(this));
}

}  // namespace orvane
