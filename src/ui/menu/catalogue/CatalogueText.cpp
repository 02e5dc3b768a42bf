/*
 * Resolves a key through the cached string table and ends in the fallback whenever the table, the
 * entry or its text yields nothing, so a failed lookup needs no handling by the caller.
 */
#include "ui/menu/catalogue/CatalogueText.h"

#include "presentation/localization/StringTableCache.h"

#include "localization/StringTable.h"

namespace orvane {

std::string CatalogueText::Get(std::string_view key) { return Lookup(Table, key, Fallback); }

std::string CatalogueText::Lookup(std::string_view table, std::string_view key, std::string_view fallback) {
    if (const auto strings = StringTableCache::GetTable(std::string(table))) {
        if (const auto* entry = strings->GetEntry(std::string(key))) {
            std::string text = entry->GetLocalizedString();
            if (!text.empty()) return text;
        }
    }
    return std::string(fallback);
}

}  // namespace orvane
