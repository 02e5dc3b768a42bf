/*
 * Reads common menu texts from one table through CatalogueText, passing Fallback along.
 */
#include "ui/menu/CommonText.h"

#include "ui/menu/CatalogueText.h"

namespace orvane {

std::string CommonText::Get(std::string_view key) { return CatalogueText::Lookup(Table, key, Fallback); }

}  // namespace orvane
