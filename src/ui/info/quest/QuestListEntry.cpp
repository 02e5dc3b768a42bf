/*
 * Fills one reusable list row and keeps QuestId and Kind on it, because the list screen reads them
 * back from the row to announce a selection.
 */
#include "ui/info/quest/QuestListEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "ui/Selectable.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

// The title is taken as given; the caller decides what an unrevealed quest shows.
void QuestListEntry::Setup(int32_t questId, int32_t kind, const std::string& title) {
    QuestId = questId;
    Kind = kind;
    if (TitleText) TitleText->set_text(title);
    // A reused row may have shown a cleared quest of another play-through.
    if (Mark) Mark->gameObject()->SetActive(kind == QuestEntryKind::Cleared);
}

void QuestListEntry::DescribeFields(engine::Fields<QuestListEntry>& f) {
    f("TitleText", &QuestListEntry::TitleText)("Button", &QuestListEntry::Button)(
        "QuestId", &QuestListEntry::QuestId)("Kind", &QuestListEntry::Kind)("Mark", &QuestListEntry::Mark);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestListEntry, QuestListEntry)
