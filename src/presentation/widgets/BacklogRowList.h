#pragma once

#include "presentation/widgets/BacklogRow.h"

#include "foundation/scripting/BacklogEntry.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/ScrollRect.h"

#include <cstdint>
#include <vector>

namespace orvane {

// The rows of the backlog view, cloned from a template under the scroll view's content on demand and
// never destroyed: surplus rows keep their state until hidden.
class BacklogRowList : public engine::MonoBehaviour {
public:
    engine::Ref<BacklogRow> Template;
    engine::Ref<ui::ScrollRect> ScrollView;
    std::vector<engine::Ref<BacklogRow>> Rows;

    void SetItems(const std::vector<BacklogEntry>& entries);
    // Nothing for an index at or beyond the row count.
    void SetItem(int32_t index, const BacklogEntry& entry);
    void EnsureRows(int32_t count);
    void HideAll();
    // Moves the vertical position by delta, shared out over the rows unless absolute; nothing
    // without rows.
    void Scroll(float delta, bool absolute);

    int32_t RowCount() const { return static_cast<int32_t>(Rows.size()); }

    static void DescribeFields(engine::Fields<BacklogRowList>& f) {
        f("Template", &BacklogRowList::Template)("ScrollView", &BacklogRowList::ScrollView)("Rows", &BacklogRowList::Rows);
    }
};

}  // namespace orvane
