/*
 * Fills a scrolling list with one entry per index item and keeps selection, cursor, scroll
 * position and UI focus in step. Build fills the entries and marks the layout dirty; the next
 * LateUpdate links the used entries, hides the surplus and measures the content. Clicks, focus
 * changes and SelectFirst all end in Select, which raises the event, moves the cursor and scrolls.
 * Entries are pooled by index, so the pool may be longer than the list shown, and last_ marks
 * where the current build ends.
 */
#include "ui/info/tutorial/TutorialIndexList.h"

#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_TYPE_NAMED(orvane::TutorialIndexList, TutorialIndexList)

namespace orvane {

namespace {

// Gives 0 for a missing transform or one that is no RectTransform; ScrollTo takes 0 as an unknown
// row height and stops.
float RectHeight(const engine::Transform* transform) {
    const auto* rect = dynamic_cast<const ui::RectTransform*>(transform);
    return rect ? rect->rect().height() : 0.0f;
}

}  // namespace

void TutorialIndexList::DescribeFields(engine::Fields<TutorialIndexList>& f) {
    f("scrollView", &TutorialIndexList::scrollView)("layoutGroup", &TutorialIndexList::layoutGroup)(
        "contentSizer", &TutorialIndexList::contentSizer)("entryPrefab", &TutorialIndexList::entryPrefab)(
        "cursor", &TutorialIndexList::cursor);
}

void TutorialIndexList::Build(const std::vector<TutorialIndexItem>& items) {
    // A reused entry may now stand for another item. If current_ were kept, Select would refuse
    // that entry as already selected.
    current_ = first_ = last_ = {};
    for (size_t i = 0; i < items.size(); ++i) {
        TextHolder& entry = GetOrCreateEntry(i);
        entry.gameObject()->SetActive(true);
        entry.SetText(items[i].title);
        entry.id = items[i].id;
    }
    // The layout waits for LateUpdate, so several builds in one frame cost one pass.
    layoutDirty_ = true;
    // An empty index has no first or last entry.
    if (items.empty()) return;
    first_ = entries_.front();
    last_ = entries_[items.size() - 1];
}

// Grows the pool up to the index, so that an entry's place in entries_ is its place in the list;
// the neighbour links and the scroll sums rely on that.
TextHolder& TutorialIndexList::GetOrCreateEntry(size_t index) {
    while (index >= entries_.size()) {
        engine::Transform* content = scrollView && scrollView->content() ? scrollView->content().get() : nullptr;
        const engine::Ref<TextHolder> entry = engine::Object::Instantiate(entryPrefab, content, false);
        if (!entry) throw engine::NullReferenceException("TutorialIndexList: no entry prefab");
        entry->gameObject()->set_name(fmt::format(fmt::runtime(IndexEntryNameFormat), entries_.size()));
        if (entry->button) {
            engine::Ref<TutorialIndexList> self(this);
            // The listener captures the entry and not its item, so it is added once and Select
            // reads whatever id the latest build wrote.
            entry->button->onClick().AddListener([self, entry] {
                if (self) self->Select(entry);
            });
        }
        entries_.push_back(entry);
    }
    return *entries_[index];
}

void TutorialIndexList::ApplyLayout(int lastIndex) {
    // Works on pairs: entry i is linked up to i - 1, and i - 1 down to i. A lastIndex of 2 links 0
    // with 1 and 1 with 2. Entry 0 is not hidden here, so a list without entries has to be handled
    // by the caller.
    for (size_t i = 1; i < entries_.size(); ++i) {
        const engine::Ref<TextHolder>& entry = entries_[i];
        if (!entry) continue;
        if (static_cast<int>(i) > lastIndex) {
            entry->gameObject()->SetActive(false);
            if (entry->button) {
                ui::Navigation navigation = entry->button->navigation();
                navigation.mode = ui::Navigation::Mode::None;
                entry->button->set_navigation(navigation);
            }
            continue;
        }
        const engine::Ref<TextHolder>& previous = entries_[i - 1];
        if (!entry->button || !previous || !previous->button) continue;
        // Changes are made in a local copy and count only once set back. Each copy starts from the
        // button's present navigation, so a middle entry keeps its up link when the next turn of
        // the loop adds its down link.
        ui::Navigation down = entry->button->navigation();
        down.mode = ui::Navigation::Mode::Explicit;
        down.selectOnUp = previous->button;
        entry->button->set_navigation(down);
        ui::Navigation up = previous->button->navigation();
        up.mode = ui::Navigation::Mode::Explicit;
        up.selectOnDown = entry->button;
        previous->button->set_navigation(up);
    }
    // The layouts run before the height is read, so contentHeight_ measures this build's content.
    // A vertical position of 1 is the top.
    ui::Canvas::ForceUpdateCanvases();
    if (layoutGroup) layoutGroup->SetLayoutVertical();
    if (contentSizer) contentSizer->SetLayoutVertical();
    if (scrollView) {
        scrollView->set_verticalNormalizedPosition(1.0f);
        if (scrollView->content()) contentHeight_ = scrollView->content()->rect().height();
    }
}

void TutorialIndexList::ApplyPendingLayout() {
    if (!layoutDirty_) return;
    // Cleared before the work, so a Build called during the pass still gets a pass of its own.
    layoutDirty_ = false;
    // The last entry's index tells how much of the pool is in use; -1 means the build was empty.
    const int index = IndexOf(last_);
    if (index >= 0) {
        ApplyLayout(index);
        return;
    }
    // An empty index shows no entry at all.
    for (const auto& entry : entries_) {
        if (!entry) continue;
        entry->gameObject()->SetActive(false);
        if (!entry->button) continue;
        ui::Navigation navigation = entry->button->navigation();
        navigation.mode = ui::Navigation::Mode::None;
        entry->button->set_navigation(navigation);
    }
}

bool TutorialIndexList::Select(const engine::Ref<TextHolder>& entry) {
    if (entry == current_) return false;
    // Set before the event, so a listener that leads back here with the same entry stops at the
    // check above.
    current_ = entry;
    EntrySelected.Invoke(entry ? entry->id : -1);
    if (entry) PlaceCursor(entry->transformPtr());
    ScrollTo(entry);
    return true;
}

void TutorialIndexList::SelectFirst() {
    // Without this, Select would refuse a first entry that is already current, and its id would
    // not be announced again.
    current_ = {};
    if (!first_) return;
    Select(first_);
    // If this focus change comes back through OnFocusChanged, Select finds the entry current and
    // does nothing more.
    if (const auto navigation = SelectableNavigation::Instance()) navigation->SelectGameObject(first_->gameObject());
}

void TutorialIndexList::ScrollTo(const engine::Ref<TextHolder>& entry) {
    const int lastIndex = IndexOf(last_);
    const int b = IndexOf(entry);
    if (lastIndex < 0 || b < 0 || !scrollView) return;
    const int count = lastIndex + 1;
    const auto scrollbar = scrollView->verticalScrollbar();
    if (!scrollbar || !scrollbar->gameObject()->activeSelf()) return;
    // The sums below count in rows of the prefab's height, so entries of another height would
    // throw them off.
    const float rowHeight = entryPrefab ? RectHeight(entryPrefab->transformPtr()) : 0.0f;
    const ui::RectTransform* viewport = scrollView->viewRect();
    if (rowHeight <= 0.0f || !viewport) return;
    const float visible = viewport->rect().height() / rowHeight;
    // Past this check span is above 0, which the divisions below need.
    if (visible >= static_cast<float>(count)) return;
    const float t = scrollView->verticalNormalizedPosition();
    const float span = static_cast<float>(count) - visible;
    // The first fully visible row; rounding up makes a half-hidden row count as above the view.
    // With 10 rows, 4 of them visible, span is 6, and a position of 0.5 gives top 3, so rows 3 to
    // 6 are in view.
    const int top = static_cast<int>(std::ceil((1.0f - t) * span));
    const float row = static_cast<float>(b);
    // Scrolls just far enough to bring the row to the nearer edge. In that example row 1 goes to
    // the top at 1 - 1/6, row 8 to the bottom at 1 - 5/6, and row 4 moves nothing.
    if (b < top) {
        scrollView->set_verticalNormalizedPosition(std::min(1.0f, 1.0f - row / span));
    } else if (row >= static_cast<float>(top) + visible - 1.0f) {
        scrollView->set_verticalNormalizedPosition(std::max(0.0f, 1.0f - (row - visible + 1.0f) / span));
    }
}

void TutorialIndexList::ShowCursorAt(engine::Transform* target) { PlaceCursor(target); }

void TutorialIndexList::PlaceCursor(engine::Transform* target) {
    if (!cursor || !target) return;
    cursor->SetActive(true);
    engine::Transform* t = cursor->transformPtr();
    // As a child of the entry the cursor scrolls along with it. The position is reset because the
    // cursor would otherwise keep its offset from the former parent.
    t->SetParent(target, false);
    t->set_localPosition(engine::Vector3(0, 0, 0));
    t->SetAsFirstSibling();
}

void TutorialIndexList::OnFocusChanged(const engine::Ref<engine::GameObject>& selected) {
    for (const auto& entry : entries_) {
        if (entry && selected && entry->gameObject() == selected) {
            Select(entry);
            return;
        }
    }
    // Focus outside the list hides the cursor but leaves current_ as it is.
    if (cursor) cursor->SetActive(false);
}

void TutorialIndexList::BindFocus() {
    if (focusBound_) return;
    const auto navigation = SelectableNavigation::Instance();
    // The flag stays false here, so a later call can still bind.
    if (!navigation) return;
    engine::Ref<TutorialIndexList> self(this);
    focusHandler_ = navigation->SelectionChanged.Add([self](engine::Ref<engine::GameObject> selected) {
        if (self) self->OnFocusChanged(selected);
    });
    focusBound_ = true;
}

void TutorialIndexList::UnbindFocus() {
    if (focusBound_ && SelectableNavigation::HasInstance())
        SelectableNavigation::Instance()->SelectionChanged.Remove(focusHandler_);
    focusBound_ = false;
    if (cursor) cursor->SetActive(false);
}

// Searches the whole pool, surplus entries included; -1 stands for an empty reference as well as
// for an unknown entry.
int TutorialIndexList::IndexOf(const engine::Ref<TextHolder>& entry) const {
    if (!entry) return -1;
    const auto it = std::find(entries_.begin(), entries_.end(), entry);
    return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

}  // namespace orvane
