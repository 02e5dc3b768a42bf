/*
 * Builds the quest rows, links them for up and down navigation and turns focus changes into
 * selections. Show sorts the table and goes through Fill, which makes rows, sets the used count
 * and then writes each row. TakeInput subscribes to the focus and the cancel action, and Select
 * announces a row, moves the frame to it and scrolls it into view. Rows are only added to Entries
 * here, so usedCount_ tells which belong to the current fill. Show only activates rows:
 * HideEntries has to run before a shorter fill, and a fill before TakeInput, or there is no first
 * row to select.
 */
#include "ui/info/quest/QuestListScreen.h"

#include "foundation/state/GameState.h"
#include "input/ActionCallbacks.h"
#include "input/UIActions.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/QuestData.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Selectable.h"
#include "ui/Slider.h"

#include <cmath>
#include <vector>

namespace orvane {

namespace {

template <class Row>
std::vector<Row> SortedRows() {
    // A missing table counts as an empty one, which leaves the list without a first and last row.
    const auto all = MasterDataHost::Instance()->GetAll<Row>();
    if (!all) return {};
    return Row::Sorted(*all);
}

}  // namespace

void QuestListScreen::Show(std::span<const int32_t> active, std::span<const int32_t> cleared,
                           std::span<const int32_t> accepted) {
    // Rows are reused, so the same entry may now hold another quest. Kept as Selected, it would
    // make Select return early and leave the new quest unannounced.
    Selected = {};
    if (ShowsMainQuests) {
        // Held in a local because Fill takes only a span over the rows.
        const std::vector<QuestData> rows = SortedRows<QuestData>();
        Fill<QuestData>(rows, active, cleared, accepted);
    } else {
        const std::vector<ResidualThoughtsQuestData> rows = SortedRows<ResidualThoughtsQuestData>();
        Fill<ResidualThoughtsQuestData>(rows, active, cleared, accepted);
    }
}

void QuestListScreen::EnsureEntries(int32_t count) {
    while (static_cast<int32_t>(Entries.size()) < count && EntryPrefab && EntryParent) {
        const engine::Ref<engine::GameObject> made =
            engine::Object::Instantiate(EntryPrefab->gameObject(), EntryParent.get());
        const engine::Ref<QuestListEntry> entry = made ? made->GetComponent<QuestListEntry>() : engine::Ref<QuestListEntry>();
        if (!entry) {
            // A prefab without a row component would make one object per call: none is kept.
            if (made) engine::Object::Destroy(made);
            break;
        }
        Entries.push_back(entry);
    }
    // Set before Fill writes the rows, since SetEntry reads it for the downward links. With 10
    // rows made, a count of 4 gives 4 in use; a count of 12 gives 10 if no more could be made.
    usedCount_ = std::clamp(count, 0, static_cast<int32_t>(Entries.size()));
}

void QuestListScreen::SetEntry(int32_t index, int32_t questId, int32_t kind) {
    if (index < 0 || index >= static_cast<int32_t>(Entries.size())) return;
    const engine::Ref<QuestListEntry>& entry = Entries[static_cast<std::size_t>(index)];
    if (!entry) return;
    entry->gameObject()->SetActive(true);
    // Only the title is withheld: the row still stores the real quest id, and a selection
    // announces it.
    const std::string title =
        kind == QuestEntryKind::Unrevealed ? std::string(MissingText) : GetQuestText(std::to_string(questId));
    entry->Setup(questId, kind, title);
    if (!entry->Button) return;
    // Does no range check of its own; the conditions at both calls keep the index inside Entries.
    const auto buttonOf = [this](int32_t i) {
        const engine::Ref<QuestListEntry>& row = Entries[static_cast<std::size_t>(i)];
        return row ? row->Button : engine::Ref<ui::Selectable>();
    };
    // A copy, so it has to be written back below. The list does not wrap: of three rows, the first
    // links only down and the last only up.
    ui::Navigation navigation = entry->Button->navigation();
    navigation.mode = ui::Navigation::Mode::Explicit;
    navigation.selectOnUp = index > 0 ? buttonOf(index - 1) : engine::Ref<ui::Selectable>();
    // Only rows in use: a row hidden since a longer earlier fill must not take the focus.
    navigation.selectOnDown = index < usedCount_ - 1 ? buttonOf(index + 1) : engine::Ref<ui::Selectable>();
    entry->Button->set_navigation(navigation);
}

void QuestListScreen::HideEntries() {
    for (const engine::Ref<QuestListEntry>& entry : Entries)
        if (entry) entry->gameObject()->SetActive(false);
    Selected = {};
}

void QuestListScreen::TakeInput() {
    // Dropping an earlier subscription first keeps a repeated enable from handling each focus
    // change twice. The cancel action below is removed and added for the same reason.
    StopFollowingFocus();
    engine::Ref<QuestListScreen> self(this);
    SelectableNavigation::Instance()->SelectionChanged.Add(
        [self](const engine::Ref<engine::GameObject>& object) {
            if (self) self->OnFocusChanged(object);
        },
        this);
    SelectInitial();
    if (Selected) SelectableNavigation::Instance()->SelectGameObject(Selected->gameObject());
    inputsys::InputAction* cancel = UiAction(&UIActions::Action03);
    RemoveStarted(cancel, this);
    AddStarted<QuestListScreen>(cancel, this, [](QuestListScreen& list, const auto&) { list.OnCancel(); });
    if (InputMarkB) InputMarkB->SetActive(true);
    if (InputMarkA) InputMarkA->SetActive(true);
}

// Gives up the focus and the cancel input but keeps Selected, so a later TakeInput resumes at the
// same row.
void QuestListScreen::OnCancel() {
    if (InputMarkA) InputMarkA->SetActive(false);
    if (InputMarkB) InputMarkB->SetActive(false);
    StopFollowingFocus();
    RemoveStarted(UiAction(&UIActions::Action03), this);
}

void QuestListScreen::ReleaseFocusEvent() { StopFollowingFocus(); }

void QuestListScreen::OnDestroy() {
    StopFollowingFocus();
    RemoveStarted(UiAction(&UIActions::Action03), this);
}

void QuestListScreen::StopFollowingFocus() {
    // The check avoids asking for the navigation service when there is none, as can happen during
    // teardown.
    if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectionChanged.RemoveOwner(this);
}

void QuestListScreen::SelectInitial() {
    engine::Ref<QuestListEntry> candidate = Selected;
    if (!candidate && FirstEntry) candidate = FirstEntry;
    if (!candidate) return;
    // Cleared first, so that the row is announced again.
    Selected = {};
    // Selecting before moving the focus means that the focus change finds this row already
    // selected, so it is announced once.
    Select(candidate);
    SelectableNavigation::Instance()->SelectGameObject(candidate->gameObject());
}

void QuestListScreen::OnFocusChanged(const engine::Ref<engine::GameObject>& object) {
    if (!object) return;
    // Only a row's own object matches. Focus on anything else, a child of a row included, leaves
    // the selection as it is.
    for (const engine::Ref<QuestListEntry>& entry : Entries) {
        if (entry && entry->gameObjectPtr() == object.get()) {
            Select(entry);
            return;
        }
    }
}

void QuestListScreen::Select(const engine::Ref<QuestListEntry>& entry) {
    if (!entry || entry == Selected) return;
    // Stored before the announcement, so a listener that reads Selected sees the new row, and one
    // that selects the same row again does nothing.
    Selected = entry;
    SelectionChanged.Invoke(entry->QuestId, entry->Kind);
    MoveFrame(entry);
    KeepVisible(entry);
}

void QuestListScreen::MoveFrame(const engine::Ref<QuestListEntry>& target) {
    if (!SelectionFrame || !target) return;
    SelectionFrame->gameObject()->SetActive(true);
    // As a child of the row, the frame scrolls along with it.
    SelectionFrame->SetParent(target->transformPtr(), false);
    SelectionFrame->set_localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    // Drawn behind the row.
    SelectionFrame->SetAsFirstSibling();
}

int32_t QuestListScreen::IndexOf(const engine::Ref<QuestListEntry>& entry) const {
    if (!entry) return -1;
    const auto it = std::find(Entries.begin(), Entries.end(), entry);
    return it == Entries.end() ? -1 : static_cast<int32_t>(it - Entries.begin());
}

void QuestListScreen::KeepVisible(const engine::Ref<QuestListEntry>& entry) {
    // Counts the rows up to the last used one rather than all of Entries, which may hold unused
    // rows from a longer fill.
    const int32_t last = IndexOf(LastEntry);
    const int32_t b = IndexOf(entry);
    if (last < 0 || b < 0 || !ListScroll || !EntryPrefab) return;
    const engine::Ref<ui::Scrollbar> scrollbar = ListScroll->verticalScrollbar();
    if (!scrollbar || !scrollbar->gameObject()->activeSelf()) return;
    const auto* row = dynamic_cast<const ui::RectTransform*>(EntryPrefab->transformPtr());
    const ui::RectTransform* view = ListScroll->viewRect();
    if (!row || !view || row->rect().height() <= 0.0f) return;
    const auto n = static_cast<float>(last + 1);
    const float visible = view->rect().height() / row->rect().height();
    // With every row fitting there is nothing to scroll, and the divisions by hidden below would
    // meet zero or a negative number.
    if (visible >= n) return;
    const float hidden = n - visible;
    const float t = ListScroll->verticalNormalizedPosition();
    // Position 1 is the top and 0 the bottom. Rounding up gives the first row that is fully in
    // view: with 6 rows hidden and position 0.75, 1.5 rows are scrolled off, so first is 2 and the
    // half-cut row 1 counts as out of view.
    const float first = std::ceil((1.0f - t) * hidden);
    const auto index = static_cast<float>(b);
    float position = 0.0f;
    // A row above the view is put at its top edge, one below at its bottom edge. Take 10 rows with
    // 4 visible, so 6 hidden. From the top, row 5 is past row 3 and gives 1 - 2/6, about 0.67,
    // which shows rows 2 to 5. From the bottom first is 6, so row 4 gives 1 - 4/6, about 0.33.
    if (index < first) {
        position = std::min(1.0f, 1.0f - index / hidden);
    } else if (index >= first + visible - 1.0f) {
        position = std::max(0.0f, 1.0f - (index - visible + 1.0f) / hidden);
    } else {
        return;
    }
    ListScroll->set_verticalNormalizedPosition(position);
}

void QuestListScreen::ScrollBy(float delta, bool raw) {
    if (usedCount_ <= 0 || !ListScroll) return;
    // With 20 rows in use a delta of 1 moves the position by 0.05; raw adds the full 1. The check
    // above also keeps this from dividing by zero.
    const float step = raw ? delta : delta / static_cast<float>(usedCount_);
    ListScroll->set_verticalNormalizedPosition(ListScroll->verticalNormalizedPosition() + step);
}

void QuestListScreen::DescribeFields(engine::Fields<QuestListScreen>& f) {
    using S = QuestListScreen;
    // Selected, FirstEntry and LastEntry are not listed, as Show sets them anew with each fill.
    f("EntryPrefab", &S::EntryPrefab)("SelectionFrame", &S::SelectionFrame)("EntryParent", &S::EntryParent)(
        "Entries", &S::Entries)("ListScroll", &S::ListScroll)("ShowsMainQuests", &S::ShowsMainQuests)(
        "InputMarkA", &S::InputMarkA)("InputMarkB", &S::InputMarkB);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestListScreen, QuestListScreen)
