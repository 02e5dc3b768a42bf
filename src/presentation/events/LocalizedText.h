#pragma once

#include "foundation/scripting/ITextResolver.h"

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace localization {
class StringTable;
}

namespace orvane {

// Localized strings by table and key for the event scripts. Every miss is logged as an error and
// answered with the caller's fallback; blank keys get the fallback silently.
class LocalizedText : public ITextResolver {
public:
    static constexpr std::string_view CommonTable = "Common";
    static constexpr std::string_view FixedTable1 = "Controls";
    static constexpr std::string_view FixedTable2 = "Title";
    static constexpr std::string_view NoTableLog = "LocalizedText: no string table ";
    static constexpr std::string_view NoEntryLog = "LocalizedText: string table ";
    static constexpr std::string_view NoEntryKeyLog = " has no entry ";

    // The current script's table, or none.
    const engine::Ref<localization::StringTable>& Table() const { return table_; }
    void SetTable(engine::Ref<localization::StringTable> table) { table_ = std::move(table); }
    // The name of the current script's table (set before the table has loaded).
    const std::string& TableName() const { return tableName_; }
    void SetTableName(std::string name) { tableName_ = std::move(name); }
    // No current table and no table name.
    void ClearTable() {
        table_ = {};
        tableName_.clear();
    }

    std::string Get(std::string_view tableName, std::string_view key, const std::string& fallback, bool quiet);
    // The current table first (a miss there is not logged), then the common table.
    std::string Get(std::string_view key, const std::string& fallback) override;
    // The named table first, then the common table.
    std::string GetOrCommon(std::string_view key, std::string_view tableName, const std::string& fallback) override;
    std::string GetFromFixedTable1(std::string_view key, const std::string& fallback) override {
        return Get(FixedTable1, key, fallback, false);
    }
    std::string GetFromFixedTable2(std::string_view key, const std::string& fallback) override {
        return Get(FixedTable2, key, fallback, false);
    }
    std::string FindInFixedTable2(std::string_view key) override { return Get(FixedTable2, key, std::string(), true); }

private:
    engine::Ref<localization::StringTable> table_;
    std::string tableName_;
};

}  // namespace orvane
