#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Localized texts of the common menu table (descriptions of the catalogue, list and character
// screens).
class CommonText {
public:
    static constexpr std::string_view Table = "CommonText";
    static constexpr std::string_view Fallback = "---";

    // The text of the key; the fallback when the entry is missing or empty.
    static std::string Get(std::string_view key);
};

}  // namespace orvane
