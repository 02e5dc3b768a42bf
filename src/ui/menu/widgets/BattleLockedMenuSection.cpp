/*
 * Reads the battle's Busy value and applies it to the entries' colour, their selectability and the
 * cursor's default item. Nothing here watches that value: the section changes only when Refresh is
 * called, so it has to be called again after the battle's state changes.
 */
#include "ui/menu/widgets/BattleLockedMenuSection.h"

#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/focus/CursorTargetHighlight.h"
#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleLockedMenuSection, BattleLockedMenuSection)

namespace orvane {

void BattleLockedMenuSection::Refresh() {
    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    if (!battle) {
        engine::Debug::LogWarning(NoBattleWarning, this);
        return;
    }
    const bool locked = battle->Busy.Value();
    // The free colour is plain white and replaces whatever label colour an entry had before.
    SetColour(locked ? LockedColour : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    SetInteractable(!locked);
    // Moves the default along with the lock, so that the cursor isn't sent to an entry that was
    // just disabled.
    if (Cursor) Cursor->SetDefaultItem(locked ? DefaultWhenLocked : DefaultWhenFree);
}

void BattleLockedMenuSection::SetColour(const engine::Color& colour) {
    for (const auto& entry : Entries)
        if (entry) entry->SetLabelColor(colour);
}

void BattleLockedMenuSection::SetInteractable(bool interactable) {
    for (const auto& entry : Entries) {
        // Empty slots in the list are allowed and skipped.
        if (!entry) continue;
        // Both switches follow the same value, so unlocking undoes exactly what locking did.
        entry->set_interactable(interactable);
        entry->set_enabled(interactable);
    }
}

void BattleLockedMenuSection::DescribeFields(engine::Fields<BattleLockedMenuSection>& f) {
    using S = BattleLockedMenuSection;
    f("Entries", &S::Entries)("DefaultWhenFree", &S::DefaultWhenFree)("DefaultWhenLocked", &S::DefaultWhenLocked)(
        "Cursor", &S::Cursor);
}

void BattleLockedMenuSection::RegisterMessages(engine::MessageTable<BattleLockedMenuSection>& m) {
    // Menus call this by the string, so it must keep matching their data.
    m.Add("Refresh", &BattleLockedMenuSection::Refresh);
}

}  // namespace orvane
