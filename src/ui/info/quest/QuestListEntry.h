#pragma once

#include "ui/info/quest/QuestEntryKind.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <string>

namespace ui {
class Selectable;
class TMP_Text;
}  // namespace ui

namespace orvane {

// One row of the quest list: the quest's title, its standing and the cleared mark.
class QuestListEntry : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> TitleText;
    engine::Ref<ui::Selectable> Button;
    int32_t QuestId = 0;
    int32_t Kind = QuestEntryKind::Known;
    // Its object is the mark shown for a cleared quest.
    engine::Ref<engine::Component> Mark;

    // Stores the quest and shows the title; the mark shows exactly for a cleared quest.
    void Setup(int32_t questId, int32_t kind, const std::string& title);

    static void DescribeFields(engine::Fields<QuestListEntry>& f);
};

}  // namespace orvane
