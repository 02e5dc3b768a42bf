/*
 * Fills a grid of cells from the sorted quest rows, then lets the UI focus drive it. Refresh has
 * to come before Open, because Open selects one of the cells and links the shown ones for
 * navigation. From then on each focus change runs through OnFocusChanged to Select, which moves
 * the cursor and the texts, and then to UpdateScroll. The cell list, the selected cell and its
 * index are the state these steps share.
 */
#include "gameplay/presentation/GridSelectScreen.h"

#include "foundation/state/GameState.h"
#include "input/ActionCallbacks.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "input/UIActions.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "inputsys/InputAction.h"
#include "task/Waits.h"
#include "ui/Selectable.h"

#include <algorithm>
#include <exception>

namespace orvane {

// Index 7 is column 2 of row 1: x = 90 + 2 x 305 = 700 and y = 730 - 295 = 435. Rows go downwards.
engine::Vector3 GridSelectScreen::SlotPosition(int32_t index) {
    return {90.0f + 305.0f * static_cast<float>(index % Columns), 730.0f - 295.0f * static_cast<float>(index / Columns),
            0.0f};
}

// Counting stops at the first hidden or missing cell. That is enough because a refresh fills the
// cells from the front and hides only those at the tail.
int32_t GridSelectScreen::ShownCount() const {
    int32_t count = 0;
    for (const auto& cell : Cells) {
        if (!cell || !cell->gameObject()->activeSelf()) break;
        ++count;
    }
    return count;
}

// Rounds up: 10 shown cells give 14 / 5 = 2 rows, 11 give 15 / 5 = 3, and none give 0.
int32_t GridSelectScreen::RowCount() const { return (ShownCount() + Columns - 1) / Columns; }

// The screen root and the detail object stay hidden until Select shows them.
void GridSelectScreen::ShowParts() {
    for (const auto& part : Parts)
        if (part) part->SetActive(true);
    ScreenRoot->SetActive(false);
    DetailObject->SetActive(false);
}

// The index must equal the current number of cells: the new cell is appended and then looked up by
// that index.
void GridSelectScreen::AddSlot(int32_t index, int32_t id, std::string_view key) {
    const engine::Ref<engine::GameObject> slot = engine::Object::Instantiate(SlotPrefab, GridParent->transformPtr());
    slot->transform()->set_localPosition(SlotPosition(index));
    slot->SetActive(true);
    Cells.push_back(slot->GetComponent<CollectionEntryCell>());
    Cells.at(static_cast<std::size_t>(index))->Setup(id, key, DetailObject);
}

void GridSelectScreen::SetSlot(int32_t index, int32_t id, std::string_view key) {
    const engine::Ref<CollectionEntryCell>& cell = Cells.at(static_cast<std::size_t>(index));
    cell->gameObject()->SetActive(true);
    cell->Setup(id, key, DetailObject);
}

void GridSelectScreen::SetCounter(int32_t selected, int32_t total) {
    CounterText->set_text(std::to_string(selected) + std::string(CounterSeparator) + std::to_string(total));
}

task::Task<void> GridSelectScreen::RefreshAsync() {
    ShowParts();
    std::vector<ResidualThoughtsQuestData> rows;
    // Without a table the rows stay empty, which hides any existing cells and makes the counter "0
    // / 0".
    if (const auto all = MasterDataHost::Instance()->GetAll<ResidualThoughtsQuestData>()) rows.assign(all->begin(), all->end());
    // Stable, so quests with the same sort order keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](const ResidualThoughtsQuestData& a, const ResidualThoughtsQuestData& b) {
        return a->SortOrder() < b->SortOrder();
    });
    const auto count = static_cast<int32_t>(rows.size());
    if (!Cells.empty()) {
        for (int32_t j = 0; j < static_cast<int32_t>(Cells.size()); ++j) {
            if (j < count) {
                const ResidualThoughtsQuestData& row = rows[static_cast<std::size_t>(j)];
                SetSlot(j, row->Id(), ResidualThoughtsQuestData::Text(row->ImageKey()));
            } else if (const engine::Ref<CollectionEntryCell>& cell = Cells[static_cast<std::size_t>(j)]) {
                cell->gameObject()->SetActive(false);
            }
        }
    } else {
        for (int32_t j = 0; j < count; ++j) {
            const ResidualThoughtsQuestData& row = rows[static_cast<std::size_t>(j)];
            AddSlot(j, row->Id(), ResidualThoughtsQuestData::Text(row->ImageKey()));
        }
    }
    const auto collected = static_cast<int32_t>(std::count_if(
        rows.begin(), rows.end(), [](const ResidualThoughtsQuestData& row) { return GameState::Collection.IsCleared(row->Id()); }));
    SetCounter(collected, count);
    // This method is no coroutine itself, so the cells and the counter are complete when it
    // returns, even if the layout is still waiting for its size source.
    return RefreshLayoutAsync();
}

task::Task<void> GridSelectScreen::RefreshLayoutAsync() { co_await LayoutAsync(); }

task::Task<void> GridSelectScreen::LayoutAsync() {
    if (ScrollView) ScrollView->set_verticalNormalizedPosition(1.0f);
    ScrollBar->set_value(1.0f);
    const auto rows = static_cast<float>(RowCount());
    // A row takes 255 plus a gap of 40, the same 295 as the step in SlotPosition, with 11 taken
    // off the total: 3 rows give 765 + 120 - 11 = 874.
    Content->set_sizeDelta({Content->sizeDelta().x, rows * 255.0f + rows * 40.0f - 11.0f});
    engine::Ref<GridSelectScreen> self(this);
    // A destroyed screen ends the wait too, and the check after it then leaves before any member
    // is touched.
    auto ready = [self] { return !self || self->IsSizeSourceReady(); };
    task::Task<void> waitReady = task::WaitUntil(ready);
    co_await waitReady;
    if (!self) co_return;
    // An image gives its sprite's size, not that of its own rectangle; another component gives the
    // rectangle of its transform.
    if (const engine::Ref<ui::Image> picture = SizeSource.As<ui::Image>()) {
        const engine::Rect rect = picture->sprite()->rect();
        Frame->set_sizeDelta({rect.width(), rect.height()});
    } else if (auto* source = dynamic_cast<ui::RectTransform*>(SizeSource->transformPtr())) {
        const engine::Rect rect = source->rect();
        Frame->set_sizeDelta({rect.width(), rect.height()});
    }
}

bool GridSelectScreen::IsSizeSourceReady() const {
    if (const engine::Ref<ui::Image> picture = SizeSource.As<ui::Image>()) return static_cast<bool>(picture->sprite());
    return static_cast<bool>(SizeSource);
}

void GridSelectScreen::Open() {
    engine::Ref<GridSelectScreen> self(this);
    // Earlier handlers are removed before new ones are added, here and for the focus below, so
    // opening twice doesn't handle an input twice.
    StopListeningToCancel();
    AddStarted<GridSelectScreen>(UiAction(&UIActions::Action03), this,
                                 [](GridSelectScreen& screen, const auto&) { screen.OnCancel(); });
    StopFollowingFocus();
    SelectableNavigation::Instance()->SelectionChanged.Add(
        [self](const engine::Ref<engine::GameObject>& object) {
            if (self) self->OnFocusChanged(object);
        },
        this);
    // OnCancel keeps the selected cell and Close clears it, so reopening after a cancel returns to
    // the same cell and after a close starts at the first.
    if (SelectedCell) Select(SelectedCell);
    else if (!Cells.empty()) Select(Cells.front());
    RebuildNavigation();
}

void GridSelectScreen::Close() {
    StopFollowingFocus();
    ReleaseAllIcons();
    SelectedCell = {};
    DetailObject->SetActive(false);
}

void GridSelectScreen::OnCancel() {
    ScreenRoot->SetActive(false);
    DetailObject->SetActive(false);
    StopFollowingFocus();
    StopListeningToCancel();
    ReleaseAllIcons();
}

void GridSelectScreen::OnDestroy() {
    StopFollowingFocus();
    StopListeningToCancel();
}

void GridSelectScreen::StopFollowingFocus() {
    // The navigation may already be gone during teardown, so it is asked for first.
    if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectionChanged.RemoveOwner(this);
}

void GridSelectScreen::StopListeningToCancel() { RemoveStarted(UiAction(&UIActions::Action03), this); }

void GridSelectScreen::Select(const engine::Ref<CollectionEntryCell>& cell) {
    ScreenRoot->SetActive(true);
    SelectedCell = cell;
    SelectableNavigation::Instance()->SelectGameObject(cell->gameObject());
    // As a child of the cell the cursor moves along with it; the offset is therefore local to the
    // cell.
    Cursor->transform()->SetParent(cell->transformPtr(), false);
    Cursor->transform()->set_localPosition(CursorOffset);
    Cursor->SetActive(true);
    const auto it = std::find(Cells.begin(), Cells.end(), cell);
    // A cell outside the list gives -1.
    SelectedIndex = it == Cells.end() ? -1 : static_cast<int32_t>(it - Cells.begin());
    cell->ShowIfCollected(DetailObject);
    const std::string key = std::to_string(cell->Id);
    try {
        // Both texts are looked up before either is written, so a failure in one shows both
        // fallbacks and not a mix with the last cell's text.
        const std::string description = Lookup(DescriptionTable, key);
        const std::string name = GetItemName(key);
        DescriptionText->set_text(description);
        NameText->set_text(name);
    } catch (const std::exception&) {
        DescriptionText->set_text(std::string(FallbackDescription));
        NameText->set_text(std::string(FallbackName));
    }
}

void GridSelectScreen::OnFocusChanged(const engine::Ref<engine::GameObject>& selected) {
    // Losing the focus, or moving it to an object outside the grid, leaves the selection as it
    // was.
    if (!selected) return;
    const auto it = std::find_if(Cells.begin(), Cells.end(), [&](const engine::Ref<CollectionEntryCell>& cell) {
        return cell && cell->gameObjectPtr() == selected.get();
    });
    if (it == Cells.end()) return;
    Select(*it);
    // Comes after Select, which sets the index the scroll row is worked out from.
    UpdateScroll();
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot06());
}

void GridSelectScreen::UpdateScroll() {
    const int32_t rows = RowCount();
    // Two rows are in view at once, so the bar has rows - 2 steps: 5 rows give steps of 1/3. With
    // fewer than 3 rows there is nothing to scroll.
    const float step = rows < 3 ? 0.0f : 1.0f / static_cast<float>(rows - 2);
    if (step == 0.0f) {
        ScrollBar->set_value(1.0f);
        return;
    }
    // The top row is read back from the bar, where 1 is the top, so scrolling done by other means
    // is taken into account. With 5 rows and the bar at 1, selecting index 12 (row 2) moves the
    // top row from 0 to 1 and the bar to 2/3. One call moves by at most one row.
    ScrollRow = engine::Mathf::RoundToInt((1.0f - ScrollBar->value()) / step);
    const int32_t row = SelectedIndex / Columns;
    if (row - ScrollRow > 1) ++ScrollRow;
    if (row < ScrollRow) --ScrollRow;
    ScrollBar->set_value(engine::Mathf::Clamp01(1.0f - static_cast<float>(ScrollRow) * step));
}

void GridSelectScreen::RebuildNavigation() {
    const int32_t count = ShownCount();
    auto selectableOf = [&](int32_t i) { return Cells[static_cast<std::size_t>(i)]->GetComponent<ui::Selectable>(); };
    for (int32_t i = 0; i < count; ++i) {
        const engine::Ref<ui::Selectable> selectable = selectableOf(i);
        if (!selectable) continue;
        ui::Navigation navigation;
        navigation.mode = ui::Navigation::Mode::Explicit;
        if (i / Columns > 0) navigation.selectOnUp = selectableOf(i - Columns);
        // A short last row is reached through its last cell: with 12 cells, down from index 8
        // gives min(13, 11) = 11.
        if (i / Columns < (count - 1) / Columns) navigation.selectOnDown = selectableOf(std::min(i + Columns, count - 1));
        if (i % Columns > 0) navigation.selectOnLeft = selectableOf(i - 1);
        // Neither a row's end nor the last cell has a right neighbour, so the focus doesn't wrap
        // into the next row.
        if (i % Columns != Columns - 1 && i < count - 1) navigation.selectOnRight = selectableOf(i + 1);
        selectable->set_navigation(navigation);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::GridSelectScreen, GridSelectScreen)
