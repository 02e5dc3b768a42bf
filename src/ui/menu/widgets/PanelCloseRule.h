#pragma once

#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace orvane {

// The close test of the entry panels: with no entry active (an empty list counts), the panel is
// deactivated and the selection moves to the fallback object. True when it closed.
inline bool ClosePanelWhenNoEntryActive(const std::vector<engine::Ref<engine::GameObject>>& entries,
                                        const engine::Ref<engine::GameObject>& panel,
                                        const engine::Ref<engine::GameObject>& fallback) {
    for (const auto& entry : entries)
        if (entry && entry->activeSelf()) return false;
    if (panel) panel->SetActive(false);
    SelectableNavigation::Instance()->SelectGameObject(fallback);
    return true;
}

}  // namespace orvane
