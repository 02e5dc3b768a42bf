#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Localized names of the catalogue's entries.
class CatalogueText {
public:
    static constexpr std::string_view Table = "CatalogueText";
    static constexpr std::string_view Fallback = "---";

    // The name of the key; the fallback when the entry is missing or empty.
    static std::string Get(std::string_view key);

    // The entry of the key in the table, or the fallback when the table or the entry is missing or
    // the entry is empty.
    static std::string Lookup(std::string_view table, std::string_view key, std::string_view fallback);
};

}  // namespace orvane
