#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/QuestData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A quest (key: Id, the quest number).
class QuestData final : public TableRow<masterdata::QuestData, masterdata::QuestDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "QuestData";
    using TableRow::TableRow;

    // List and catalogue order: ascending SortOrder, stable.
    static std::vector<QuestData> Sorted(std::span<const QuestData> quests);
    // The tracker's open quest of a character (neither active nor cleared), -1 when none.
    static int32_t OpenQuestOf(std::span<const QuestData> quests, std::string_view characterKey,
                               const std::function<bool(int32_t)>& isActiveOrCleared);
    // The first quest of a character, -1 when none.
    static int32_t QuestOf(std::span<const QuestData> quests, std::string_view characterKey);
};

using QuestDataList = TableList<QuestData>;

}  // namespace orvane
