/*
 * Connects the quest list to the detail panel while the page is enabled: opening subscribes to the
 * list's selection event and then fills the list, and a selection is passed on to the panel.
 */
#include "ui/info/quest/QuestScreen.h"

#include "foundation/state/GameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void QuestScreen::Open() {
    // Dropping the old subscription first keeps a second Open without a Close from leaving two
    // listeners.
    StopListening();
    if (!List) return;
    engine::Ref<QuestScreen> self(this);
    listener_ = List->SelectionChanged.AddListener([self](int32_t questId, int32_t kind) {
        if (self) self->OnSelectionChanged(questId, kind);
    });
    // Remembered apart from List, so the removal reaches the object subscribed to even if List is
    // reassigned.
    listenedTo_ = List;
    List->Show(GameState::Collection.ActiveIds(), GameState::Collection.ClearedIds(),
               GameState::Collection.AcceptedIds());
}

void QuestScreen::Close() {
    StopListening();
    if (List) List->HideEntries();
    if (Detail) Detail->Close();
}

void QuestScreen::StopListening() {
    if (listenedTo_) listenedTo_->SelectionChanged.RemoveListener(listener_);
    listenedTo_ = {};
    listener_ = 0;
}

void QuestScreen::OnSelectionChanged(int32_t questId, int32_t kind) {
    if (Detail) Detail->ShowQuest(questId, kind);
}

void QuestScreen::FocusList() {
    if (List) List->SelectInitial();
}

void QuestScreen::RegisterMessages(engine::MessageTable<QuestScreen>& m) {
    m.Add("Close", &QuestScreen::Close).Add("FocusList", &QuestScreen::FocusList);
}

void QuestScreen::DescribeFields(engine::Fields<QuestScreen>& f) {
    f("List", &QuestScreen::List)("Detail", &QuestScreen::Detail);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestScreen, QuestScreen)
