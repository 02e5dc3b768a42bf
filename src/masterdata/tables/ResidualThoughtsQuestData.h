#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "masterdata/ResidualThoughtsQuestData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class ResidualThoughtsQuestChangeEventChara;

// A residual-thoughts quest (key: Id, the quest number): a target character placed on MapId.
class ResidualThoughtsQuestData final
    : public TableRow<masterdata::ResidualThoughtsQuestData, masterdata::ResidualThoughtsQuestDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "ResidualThoughtsQuestData";
    using TableRow::TableRow;

    // The character placed at the origin when a quest has no target.
    static constexpr int64_t FallbackCharacterId = 13100023500;

    // A character id written in decimal; -1 when absent or not a number.
    static int64_t ParseCharacterId(const flatbuffers::String* text);
    // The target character's id (CharacterKey as a number), -1 when absent or not a number.
    int64_t TargetId() const { return ParseCharacterId(Get()->CharacterKey()); }
    engine::Vector3 EntryPosition() const;
    engine::Vector3 TargetPosition() const;

    // The current quest: the last row in table order whose number is active, or the empty row.
    static ResidualThoughtsQuestData Current(std::span<const ResidualThoughtsQuestData> quests,
                                             const std::function<bool(int32_t)>& isActive);
    // The current target of a quest: its own target, replaced by the applicable replacement rows in
    // table order (a held counter with an unreadable key logs a warning and resets to the own target).
    static int64_t ResolveTarget(const ResidualThoughtsQuestData& quest,
                                 std::span<const ResidualThoughtsQuestChangeEventChara> changes,
                                 const std::function<bool(std::string_view)>& hasCount);
    // The quest number a placed object records: the last row naming it, -1 when none.
    static int32_t QuestOfObject(std::span<const ResidualThoughtsQuestData> quests, std::string_view objectName);
    // Whether a placed object is held back: some row naming it has its flag not among the totals, or
    // its quest cleared.
    static bool HoldsBack(std::span<const ResidualThoughtsQuestData> quests, std::string_view objectName,
                          const std::function<bool(std::string_view)>& hasTotal,
                          const std::function<bool(int32_t)>& isCleared);

    static std::vector<ResidualThoughtsQuestData> Sorted(std::span<const ResidualThoughtsQuestData> quests);
    static int32_t OpenQuestOf(std::span<const ResidualThoughtsQuestData> quests, std::string_view characterKey,
                               const std::function<bool(int32_t)>& isActiveOrCleared);
};

using ResidualThoughtsQuestDataList = TableList<ResidualThoughtsQuestData>;

}  // namespace orvane
