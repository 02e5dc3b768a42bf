/*
 * Moves a colour mark along with the base cursor's selection. Binding paints the whole list once;
 * after that lit_ remembers the marked entry, so a move repaints two labels at most.
 */
#include "ui/menu/cursors/ColourListCursor.h"

#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <fmt/format.h>

ENGINE_REGISTER_TYPE_NAMED(orvane::ColourListCursor, ColourListCursor)

namespace orvane {

void ColourListCursor::Tint(const engine::Ref<CursorTargetHighlight>& entry, const engine::Color& colour) const {
    if (entry) entry->SetLabelColor(colour);
}

void ColourListCursor::BindInput() {
    MenuCursorBase::BindInput();
    if (Entries.empty()) return;
    lit_ = Entries.front();
    for (size_t i = 0; i < Entries.size(); ++i) {
        if (!Entries[i]) {
            engine::Debug::LogError(fmt::format(fmt::runtime(MissingEntryFormat), i), this);
            continue;
        }
        Tint(Entries[i], i == 0 ? SelectedColour : NormalColour);
    }
    // Comes after lit_ is set, because a Select that follows takes the colour off lit_ first.
    ResetSelection();
}

void ColourListCursor::UnbindInput() {
    MenuCursorBase::UnbindInput();
    Tint(lit_, NormalColour);
}

void ColourListCursor::Select(const engine::Ref<engine::GameObject>& item) {
    if (item == Current()) return;
    MenuCursorBase::Select(item);
    // Runs before item is examined, so with a null item or one without a highlight no entry stays
    // lit, and lit_ still refers to the entry just reset.
    Tint(lit_, NormalColour);
    if (!item) return;
    if (auto entry = item->GetComponent<CursorTargetHighlight>()) {
        lit_ = entry;
        Tint(lit_, SelectedColour);
    }
}

void ColourListCursor::DescribeFields(engine::Fields<ColourListCursor>& f) {
    using C = ColourListCursor;
    f.Base<MenuCursorBase>()("Entries", &C::Entries)("SelectedColour", &C::SelectedColour)("NormalColour", &C::NormalColour);
}

}  // namespace orvane
