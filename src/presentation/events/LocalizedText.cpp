/*
 * Looks up texts in string tables and answers with the caller's fallback when nothing is found.
 * The lookup by table and key does the loading and logging; the others try the script's current
 * table or a named one first and then use it to ask the common table.
 */
#include "presentation/events/LocalizedText.h"

#include "foundation/core/text/TextUtil.h"
#include "presentation/localization/StringTableCache.h"

#include "engine/core/Debug.h"
#include "localization/StringTable.h"

namespace orvane {

namespace {

bool IsBlankKey(std::string_view key) { return TextUtil::IsNullOrWhiteSpace(key); }

}  // namespace

std::string LocalizedText::Get(std::string_view tableName, std::string_view key, const std::string& fallback,
                               bool quiet) {
    if (IsBlankKey(key)) return fallback;
    const auto table = StringTableCache::GetTable(std::string(tableName));
    if (!table) {
        engine::Debug::LogError(std::string(NoTableLog) + std::string(tableName));
        return fallback;
    }
    try {
        if (const auto* entry = table->GetEntry(std::string(key))) return entry->GetLocalizedString();
        // quiet silences only a missing entry; a missing table is logged either way.
        if (!quiet)
            engine::Debug::LogError(std::string(NoEntryLog) + std::string(tableName) + std::string(NoEntryKeyLog) +
                                    std::string(key));
    } catch (const std::exception& e) {
        // An exception from the lookup is logged and ends in the fallback instead of reaching the
        // caller.
        engine::Debug::LogException(e);
    }
    return fallback;
}

std::string LocalizedText::Get(std::string_view key, const std::string& fallback) {
    if (IsBlankKey(key)) return fallback;
    if (table_) {
        if (const auto* entry = table_->GetEntry(std::string(key))) return entry->GetLocalizedString();
    }
    return Get(CommonTable, key, fallback, false);
}

std::string LocalizedText::GetOrCommon(std::string_view key, std::string_view tableName, const std::string& fallback) {
    if (IsBlankKey(key)) return fallback;
    std::string found = Get(tableName, key, std::string(), false);
    // Empty stands for a miss, so an entry whose text is empty also moves on to the common table.
    if (found.empty()) return Get(CommonTable, key, fallback, false);
    return found;
}

}  // namespace orvane
