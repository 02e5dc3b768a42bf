/*
 * Keeps a growing pool of rows that is reused for each fill: SetItems clones the template until
 * there is a row per entry, then overwrites from the front. Call HideAll before filling in a
 * shorter list, or the old rows stay visible below it.
 */
#include "presentation/widgets/BacklogRowList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "ui/RectTransform.h"

namespace orvane {

void BacklogRowList::EnsureRows(int32_t count) {
    while (RowCount() < count) {
        auto row = engine::Object::Instantiate(Template, ScrollView->content().get());
        row->gameObject()->SetActive(true);
        Rows.push_back(row);
    }
}

void BacklogRowList::SetItems(const std::vector<BacklogEntry>& entries) {
    EnsureRows(static_cast<int32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) Rows[i]->Set(entries[i]);
}

void BacklogRowList::SetItem(int32_t index, const BacklogEntry& entry) {
    if (index < 0 || index >= RowCount()) return;
    Rows[static_cast<std::size_t>(index)]->Set(entry);
}

void BacklogRowList::HideAll() {
    for (const auto& row : Rows) row->Hide();
}

void BacklogRowList::Scroll(float delta, bool absolute) {
    if (Rows.empty()) return;
    // With 20 rows a shared delta of 0.2 moves the normalised position by 0.01, so a long list
    // does not scroll past more rows than a short one.
    const float step = absolute ? delta : delta / static_cast<float>(RowCount());
    ScrollView->set_verticalNormalizedPosition(ScrollView->verticalNormalizedPosition() + step);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BacklogRowList, BacklogRowList)
