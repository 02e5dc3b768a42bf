/*
 * Maps a language index to its address suffix through a fixed array built on first use.
 */
#include "event/commands/EventIdNameTable.h"

#include <array>

namespace orvane {

namespace {

const std::array<std::string, EventIdNameTable::EntryCount>& Names() {
    // The position is the id, so inserting an entry in the middle would shift the ids after it.
    static const std::array<std::string, EventIdNameTable::EntryCount> names{
        "",      "en",    "ja", "ko", "zh-Hans", "zh-Hant", "fr", "de", "es", "es-419", "it", "pt",
        "pt-BR", "ru",    "pl", "tr", "ar",      "th",      "vi", "id", "ms", "nl",     "sv", "da",
        "nb",    "fi",    "cs", "hu", "ro",      "uk",      "el", "he", "hi", "bg",     "hr", "sk",
        "sl",    "sr",    "lt", "lv", "et",      "ca",      "fil", "bn", "fa"};
    return names;
}

}  // namespace

const std::string& EventIdNameTable::GetName(int32_t id) {
    static const std::string none;
    // Ids -1 and 45 give the empty text, while 44 still reads the last entry, fa.
    if (id < 0 || id >= EntryCount) return none;
    return Names()[static_cast<std::size_t>(id)];
}

}  // namespace orvane
