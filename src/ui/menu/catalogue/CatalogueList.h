#pragma once

#include "presentation/widgets/RewardIconProvider.h"
#include "ui/menu/catalogue/CatalogueCell.h"
#include "ui/menu/catalogue/CatalogueCursor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane {

// The body catalogue page: one cell per catalogue body (catalogue group 2), and a detail panel with
// the selected body's icon and description, or the locked part while its flag is not set. Its menu
// screen builds it, then opens it.
class CatalogueList : public RewardIconProvider {
public:
    static constexpr int32_t CatalogueGroup = 2;

    std::vector<engine::Ref<CatalogueCell>> Cells;
    engine::Ref<engine::GameObject> CellPrefab;
    // New cells go under the first parent.
    std::vector<engine::Ref<engine::Transform>> CellParents;
    engine::Ref<ui::TMP_Text> DescriptionText;
    engine::Ref<CatalogueCell> CurrentCell;
    engine::Ref<CatalogueCursor> Cursor;
    engine::Ref<ui::Image> IconImage;
    engine::Ref<engine::GameObject> UnlockedPartA;
    engine::Ref<engine::GameObject> UnlockedPartB;
    engine::Ref<engine::GameObject> LockedPart;
    rx::ReactiveProperty<int32_t> SelectedIndex{0};

    // Fills a cell per listed body, creating the missing ones; cells of an earlier, longer build are
    // refilled from the start and left as they are past the end. When the cell count matches, wires
    // the navigation, resets the cursor and shows the detail of each newly selected index.
    void Build();
    // Selects the first cell and shows its detail.
    void Open();
    void UpdateCursor(bool reset);
    void ShowDetail(std::string_view iconKey, std::string_view descriptionKey, std::string_view flag);
    // The detail of the cell at the index; nothing outside the cells.
    void ShowDetailAt(int32_t index);
    void RefreshLabels();
    // Every frame: the selected index follows the enabled cursor's row; without a current cell or
    // an enabled cursor the detail is hidden.
    void SyncSelection();
    void HideDetail();
    void WireNavigation();

    static void DescribeFields(engine::Fields<CatalogueList>& f) {
        f("Cells", &CatalogueList::Cells)("CellPrefab", &CatalogueList::CellPrefab)(
            "CellParents", &CatalogueList::CellParents)("DescriptionText", &CatalogueList::DescriptionText)(
            "Cursor", &CatalogueList::Cursor)("IconImage", &CatalogueList::IconImage)(
            "UnlockedPartA", &CatalogueList::UnlockedPartA)("UnlockedPartB", &CatalogueList::UnlockedPartB)(
            "LockedPart", &CatalogueList::LockedPart);
    }

protected:
    void Update() override { SyncSelection(); }
    void OnDestroy() override;

private:
    static void SetActive(const engine::Ref<engine::GameObject>& part, bool active);
    engine::Ref<CatalogueCell> CellAt(int32_t index) const;

    // The one subscription of ShowDetailAt to the selected index (a later build replaces it).
    rx::Disposable selection_;
};

}  // namespace orvane
