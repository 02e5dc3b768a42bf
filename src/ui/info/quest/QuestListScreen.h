#pragma once

#include "presentation/widgets/RewardIconProvider.h"
#include "ui/info/quest/QuestEntryKind.h"
#include "ui/info/quest/QuestListEntry.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "ui/UnityEvent.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui

namespace orvane {

// The quest page's list: the main quests or the residual-thoughts quests in display order, each row
// marked by the quest's standing in the quest records. Rows are made on demand and reused. While it
// holds the input, focus changes select rows; the selected row carries the selection frame, is kept
// in view, and its quest is announced through SelectionChanged (quest id, kind).
class QuestListScreen : public RewardIconProvider {
public:
    // Its object is the row prefab; its height is the row height.
    engine::Ref<engine::Component> EntryPrefab;
    engine::Ref<ui::RectTransform> SelectionFrame;
    engine::Ref<engine::Transform> EntryParent;
    // Every row made so far, in order.
    std::vector<engine::Ref<QuestListEntry>> Entries;
    engine::Ref<ui::ScrollRect> ListScroll;
    ui::UnityEvent<int32_t, int32_t> SelectionChanged;
    engine::Ref<QuestListEntry> Selected;
    engine::Ref<QuestListEntry> FirstEntry;
    engine::Ref<QuestListEntry> LastEntry;
    bool ShowsMainQuests = true;
    engine::Ref<engine::GameObject> InputMarkA;
    engine::Ref<engine::GameObject> InputMarkB;

    // Lists the rows of this list's quest table, ordered by display order (equal orders keep table
    // order), against the active, cleared and accepted ids.
    void Show(std::span<const int32_t> active, std::span<const int32_t> cleared, std::span<const int32_t> accepted);

    // One row per quest row, marked by the quest's standing; the first and the last used row are
    // remembered (none without rows).
    template <class Row>
    void Fill(std::span<const Row> rows, std::span<const int32_t> active, std::span<const int32_t> cleared,
              std::span<const int32_t> accepted) {
        EnsureEntries(static_cast<int32_t>(rows.size()));
        for (int32_t i = 0; i < usedCount_; ++i) {
            const int32_t id = rows[static_cast<std::size_t>(i)]->Id();
            SetEntry(i, id, QuestEntryKind::Of(id, active, cleared, accepted));
        }
        FirstEntry = usedCount_ > 0 ? Entries.front() : engine::Ref<QuestListEntry>();
        LastEntry = usedCount_ > 0 ? Entries[static_cast<std::size_t>(usedCount_ - 1)] : engine::Ref<QuestListEntry>();
    }

    // Makes rows until there are count of them; count becomes the number of rows in use (fewer when
    // the row prefab makes none).
    void EnsureEntries(int32_t count);
    // Shows the quest in the row of the index, linked up and down to its neighbours among the rows
    // in use; nothing for an index past the rows.
    void SetEntry(int32_t index, int32_t questId, int32_t kind);
    void HideEntries();
    int32_t UsedCount() const { return usedCount_; }

    // The enable routine: follows the focus, selects the first row (or the selected one) and takes
    // the cancel input.
    void TakeInput();
    void OnCancel();
    // The disable routine.
    void ReleaseFocusEvent();

    // Selects the selected row, else the first row, announcing it again.
    void SelectInitial();
    void OnFocusChanged(const engine::Ref<engine::GameObject>& object);
    // Nothing for the row already selected.
    void Select(const engine::Ref<QuestListEntry>& entry);
    void MoveFrame(const engine::Ref<QuestListEntry>& target);
    // Scrolls by whole rows so that the row is within the view.
    void KeepVisible(const engine::Ref<QuestListEntry>& entry);
    // Moves the vertical position by delta (raw) or by delta divided by the rows in use.
    void ScrollBy(float delta, bool raw);

    void OnEnable() override { TakeInput(); }
    void OnDisable() override { ReleaseFocusEvent(); }
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<QuestListScreen>& f);

private:
    int32_t IndexOf(const engine::Ref<QuestListEntry>& entry) const;
    void StopFollowingFocus();

    int32_t usedCount_ = 0;
};

}  // namespace orvane
