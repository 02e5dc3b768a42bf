/*
 * Builds the body catalogue and shows the details of the chosen row. Build creates and wires the
 * cells and subscribes to SelectedIndex, and Open puts the list on its first entry. From then on
 * SyncSelection copies the cursor's row into SelectedIndex, and the subscription answers a change
 * by showing that row's detail. A cell's position in Cells is the index used throughout.
 */
#include "ui/menu/catalogue/CatalogueList.h"

#include "masterdata/framework/MasterDataHost.h"
#include "ui/menu/catalogue/CommonText.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

ENGINE_REGISTER_TYPE_NAMED(orvane::CatalogueList, CatalogueList)

namespace orvane {

void CatalogueList::SetActive(const engine::Ref<engine::GameObject>& part, bool active) {
    if (part) part->SetActive(active);
}

// The negative check must come before the cast to an unsigned type. Callers rely on getting none
// for an index outside the list.
engine::Ref<CatalogueCell> CatalogueList::CellAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(Cells.size())) return {};
    return Cells[static_cast<std::size_t>(index)];
}

// Can run again: cells already present are refilled with the new rows, and prefabs are
// instantiated just for the rows beyond them.
void CatalogueList::Build() {
    std::vector<BodyData> rows;
    if (const auto all = MasterDataHost::Instance()->GetAll<BodyData>()) {
        for (const BodyData& row : *all)
            if (row->IsCollectible() && row->CatalogueKind() == CatalogueGroup) rows.push_back(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= Cells.size()) {
            engine::Transform* parent = CellParents.empty() ? nullptr : CellParents.front().get();
            const engine::Ref<engine::GameObject> object = engine::Object::Instantiate(CellPrefab, parent);
            // The component is stored even when the prefab has none, so that cells and rows keep
            // matching positions; later uses check for null.
            Cells.push_back(object->GetComponent<CatalogueCell>());
        }
        if (Cells[i]) Cells[i]->Setup(rows[i]);
    }
    if (Cells.size() != rows.size()) return;
    WireNavigation();
    UpdateCursor(true);
    // The previous subscription ends first, so a repeated Build does not show each detail twice.
    selection_.Dispose();
    // Subscribing delivers the current value at once; Skip(1) drops it, so only later changes show
    // a detail.
    selection_ = SelectedIndex.AsObservable().Skip(1).Subscribe([this](const int32_t& index) { ShowDetailAt(index); });
}

void CatalogueList::Open() {
    CurrentCell = CellAt(0);
    SelectedIndex.SetValue(0);
    if (Cursor) {
        Cursor->RowIndex = 0;
        Cursor->set_enabled(true);
    }
    // Shown directly rather than left to the subscription, so the first detail appears even if the
    // index was already 0.
    if (CurrentCell) ShowDetail(CurrentCell->IconKey, CurrentCell->DescriptionKey, CurrentCell->UnlockFlag);
    UpdateCursor(true);
}

// Unlocks the cursor and puts it on the selected cell, after going back to the first one if reset
// is set. When the index has no cell, the cursor falls back to the first cell, and an empty list
// leaves it without a target.
void CatalogueList::UpdateCursor(bool reset) {
    if (reset) SelectedIndex.SetValue(0);
    CurrentCell = CellAt(SelectedIndex.Value());
    if (Cursor) {
        Cursor->SetLocked(false);
        Cursor->SetReselect(true);
        const engine::Ref<CatalogueCell> shown = CurrentCell ? CurrentCell : CellAt(0);
        Cursor->Target = shown ? shown->transform() : engine::Ref<engine::Transform>();
    }
    const auto it = std::find(Cells.begin(), Cells.end(), CurrentCell);
    if (CurrentCell && it != Cells.end()) SelectedIndex.SetValue(static_cast<int32_t>(it - Cells.begin()));
}

void CatalogueList::ShowDetail(std::string_view iconKey, std::string_view descriptionKey, std::string_view flag) {
    const bool unlocked = CatalogueCell::IsUnlocked(flag);
    SetActive(UnlockedPartA, unlocked);
    SetActive(UnlockedPartB, unlocked);
    SetActive(LockedPart, !unlocked);
    // A locked entry stops here, so no icon or description is fetched for it.
    if (!unlocked) return;
    if (IconImage) LoadIconFitted(iconKey, IconImage);
    if (DescriptionText) DescriptionText->set_text(CommonText::Get(descriptionKey));
}

void CatalogueList::ShowDetailAt(int32_t index) {
    if (const engine::Ref<CatalogueCell> cell = CellAt(index))
        ShowDetail(cell->IconKey, cell->DescriptionKey, cell->UnlockFlag);
}

void CatalogueList::RefreshLabels() {
    for (const auto& cell : Cells)
        if (cell) cell->RefreshLabel();
}

// Needs a current cell and an enabled cursor; otherwise the list is not in use and all detail
// parts are hidden.
void CatalogueList::SyncSelection() {
    if (CurrentCell && Cursor && Cursor->enabled()) {
        SelectedIndex.SetValue(Cursor->RowIndex);
        return;
    }
    HideDetail();
}

void CatalogueList::HideDetail() {
    SetActive(UnlockedPartA, false);
    SetActive(UnlockedPartB, false);
    SetActive(LockedPart, false);
}

// CellAt gives none for -1 and for the count, which ends the navigation at both ends without
// special cases. With three cells, cell 0 has no upper target and cell 2 no lower one.
void CatalogueList::WireNavigation() {
    const auto count = static_cast<int32_t>(Cells.size());
    for (int32_t i = 0; i < count; ++i)
        if (const engine::Ref<CatalogueCell>& cell = Cells[static_cast<std::size_t>(i)])
            cell->SetNavigation(CellAt(i - 1), CellAt(i + 1));
}

void CatalogueList::OnDestroy() {
    // The subscription's lambda captures this object and must not outlive it.
    selection_.Dispose();
    ReleaseIcon();
}

}  // namespace orvane
