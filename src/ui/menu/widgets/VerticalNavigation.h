#pragma once

#include "engine/core/Ref.h"
#include "ui/Selectable.h"

namespace orvane {

// The selectable's navigation made explicit, up to `above` and down to `below`; an absent
// neighbour leaves that direction (and left and right) as they were.
inline void SetExplicitVerticalNavigation(ui::Selectable& selectable, const engine::Ref<ui::Selectable>& above,
                                          const engine::Ref<ui::Selectable>& below) {
    ui::Navigation navigation = selectable.navigation();
    navigation.mode = ui::Navigation::Mode::Explicit;
    if (above) navigation.selectOnUp = above;
    if (below) navigation.selectOnDown = below;
    selectable.set_navigation(navigation);
}

}  // namespace orvane
