/*
 * Turns caption keys and numbers into localized texts and sprites. GetA and GetB are plain lookups
 * with a fallback, whereas GetComposed builds its text from a base and period words in two tables.
 * GetIndexedCaption loads the sprite under the key that ImageKey forms.
 */
#include "ui/menu/captions/CaptionTextKeys.h"

#include "flow/minigame/LocalizedAssetCache.h"
#include "masterdata/tables/ChartUnitData.h"
#include "presentation/localization/StringTableCache.h"
#include "ui/menu/catalogue/CatalogueText.h"

#include "localization/StringTable.h"

#include <fmt/format.h>

namespace orvane {

namespace {

// The entry's text, or empty when the table or the entry is missing.
std::string EntryText(const engine::Ref<localization::StringTable>& table, std::string_view key) {
    if (!table) return {};
    const localization::StringTableEntry* entry = table->GetEntry(std::string(key));
    return entry ? entry->GetLocalizedString() : std::string();
}

}  // namespace

std::string CaptionTextKeys::GetA(std::string_view key) { return CatalogueText::Lookup(TitleTable, key, Fallback); }

std::string CaptionTextKeys::GetB(std::string_view key) { return CatalogueText::Lookup(HintTable, key, Fallback); }

// With the base "Base", a period word "Word" and a half word "Half", the result is "Base Word
// Half"; a number in the ending range gives "Base Finale".
std::string CaptionTextKeys::GetComposed(std::string_view key, int32_t n) {
    std::string result = EntryText(StringTableCache::GetTable(std::string(ComposedTable)), key);
    if (result.empty()) return std::string(Fallback);
    result += Separator;
    if (const auto part = ChartUnitData::PeriodWordOf(n)) {
        const auto periods = StringTableCache::GetTable(std::string(PeriodTable));
        // Word indexes PeriodKeys without a check, so it must lie between 0 and 6.
        result += EntryText(periods, PeriodKeys[static_cast<size_t>(part->Word)]);
        result += Separator;
        result += EntryText(periods, part->Odd ? OddHalfKey : EvenHalfKey);
    } else if (ChartUnitData::HasPeriodEndingOf(n)) {
        // The ending is a fixed string, not a table entry, so it is the same in every language.
        result += EndingSuffix;
    }
    return result;
}

std::string CaptionTextKeys::ImageKey(int32_t n, bool flag) {
    // For 3 with the flag set this gives "Caption3B", without it "Caption3A". The format is parsed
    // at run time, so a placeholder beyond the two arguments would compile and then throw.
    return fmt::format(fmt::runtime(ImageKeyFormat), n, flag ? FlagSetSuffix : FlagClearSuffix);
}

engine::Ref<engine::Sprite> CaptionTextKeys::GetIndexedCaption(int32_t n, bool flag) {
    return LocalizedAssetCache::GetAsset(std::string(ImageTable), ImageKey(n, flag)).As<engine::Sprite>();
}

}  // namespace orvane
