#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/QuestChara_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// A quest character (key: Id): its body is kept while the counter named by FlagNumber exists.
class QuestChara final : public TableRow<masterdata::QuestChara, masterdata::QuestCharaList, int32_t> {
public:
    static constexpr std::string_view TableName = "QuestChara";
    using TableRow::TableRow;

    // The body numbers of the rows whose counter exists and whose body has a row, in table order.
    static std::vector<int32_t> BodyNumbers(const MasterDataHost& host,
                                            const std::function<bool(std::string_view)>& hasCount);
    // Appends to a body-number list the numbers it lacks.
    static void AddMissing(std::vector<int32_t>& list, std::span<const int32_t> bodyNumbers);
};

using QuestCharaList = TableList<QuestChara>;

}  // namespace orvane
