#pragma once

#include "ui/menu/cursors/ScrollListCursor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

// The list's next opening starts on the item, the cursor drawn behind it; without an item the list
// opens with nothing selected.
inline void StartListOn(const engine::Ref<ScrollListCursor>& cursor, const engine::Ref<engine::GameObject>& item) {
    if (!cursor) return;
    cursor->SetStartHidden(false);
    cursor->SetCursorFirst(true);
    cursor->SetDefaultItem(item);
}

// The cursor back on the first row, enabled.
inline void RewindList(const engine::Ref<ScrollListCursor>& cursor) {
    if (!cursor) return;
    cursor->SetCurrentIndex(0);
    cursor->set_enabled(true);
}

}  // namespace orvane
