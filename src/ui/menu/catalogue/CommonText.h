#pragma once

#include "ui/menu/catalogue/CatalogueText.h"

#include <string>
#include <string_view>

namespace orvane {

// Localized texts of the common menu tables. Each getter reads its own table; a missing or empty
// entry gives the one shared fallback.
class CommonText {
public:
    // Names by id (the codex rows and the catalogue): the catalogue's own table.
    static constexpr std::string_view TableA = CatalogueText::Table;
    // Names of the body kinds (the codex tabs), keyed by the kind in decimal.
    static constexpr std::string_view TableB = "BodyKindText";
    // Descriptions of the catalogue, list and character screens.
    static constexpr std::string_view Table = "CommonText";
    static constexpr std::string_view Fallback = CatalogueText::Fallback;

    static std::string GetA(std::string_view key);
    static std::string GetB(std::string_view key);
    static std::string Get(std::string_view key);
};

}  // namespace orvane
