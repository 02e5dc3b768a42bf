#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace localization {
class StringTableEntry;
}

namespace orvane {

class CharacterBase;

// What the battle flow drives of the HUD's on-screen unit panels.
class IBattleUnitPanels {
public:
    virtual ~IBattleUnitPanels() = default;

    // One name panel for the unit.
    virtual void AddUnitPanel(const engine::Ref<CharacterBase>& unit) = 0;
    // The objective text of the battle's quest tracker.
    virtual void ShowMessageText(const localization::StringTableEntry& entry) = 0;
    // Empties the panel list before a rebuild.
    virtual void ClearPanels() = 0;
    // Re-reads the battle's units and makes their panels; the accepted group.
    virtual const std::vector<engine::Ref<CharacterBase>>& Rebuild() = 0;
};

// The registered unit panels as the battle flow reaches them; the HUD sets the source at load.
// Without one there are none.
class BattleUnitPanels {
public:
    using Source = engine::Ref<IBattleUnitPanels>();

    static void SetSource(Source* source) { source_ = source; }
    static engine::Ref<IBattleUnitPanels> Current() { return source_ ? source_() : engine::Ref<IBattleUnitPanels>(); }

private:
    static inline constinit Source* source_ = nullptr;
};

}  // namespace orvane
