#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/AffectionData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A character with an affection value (key: CharaId) and the value it starts with.
class AffectionData final : public TableRow<masterdata::AffectionData, masterdata::AffectionDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "AffectionData";
    using TableRow::TableRow;

    // The name the character is registered under in a scene: the decimal text of SceneName.
    std::string SceneObjectName() const { return std::to_string(Get()->SceneName()); }
};

using AffectionDataList = TableList<AffectionData>;

}  // namespace orvane
