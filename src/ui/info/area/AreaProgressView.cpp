/*
 * Shows the prepared area data in the panel: title and day label first, then the rows, paired with
 * the map's entries in iteration order.
 */
#include "ui/info/area/AreaProgressView.h"

#include "ui/info/area/AreaProgressRow.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaProgressView, AreaProgressView)

namespace orvane {

void AreaProgressView::DescribeFields(engine::Fields<AreaProgressView>& f) {
    f("rows", &AreaProgressView::rows)("dayLabel", &AreaProgressView::dayLabel)("title", &AreaProgressView::title);
}

void AreaProgressView::Setup(const AreaNameResolver::Availability& availability, const std::string& currentKey,
                             const std::string& titleEntry, const std::string& dayLabelText) {
    if (title) title->SetEntry(titleEntry);
    if (dayLabel) dayLabel->set_text(dayLabelText);
    ApplyRows(availability, currentKey);
}

void AreaProgressView::ApplyRows(const AreaNameResolver::Availability& availability, const std::string& currentKey) {
    std::size_t i = 0;
    for (const auto& [key, available] : availability) {
        if (i >= rows.size()) break;
        // The key is both the text shown and the value compared with the current area.
        if (const engine::Ref<AreaProgressRow>& row = rows[i]) row->Set(key, key == currentKey, available);
        // Counts an unassigned row too, so a gap hides its entry and the later ones keep their
        // places.
        ++i;
    }
}

}  // namespace orvane
