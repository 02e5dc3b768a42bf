/*
 * Binds each getter to one table name and leaves the search to CatalogueText::Lookup, so a change
 * there reaches all three.
 */
#include "ui/menu/catalogue/CommonText.h"

namespace orvane {

std::string CommonText::GetA(std::string_view key) { return CatalogueText::Lookup(TableA, key, Fallback); }

std::string CommonText::GetB(std::string_view key) { return CatalogueText::Lookup(TableB, key, Fallback); }

std::string CommonText::Get(std::string_view key) { return CatalogueText::Lookup(Table, key, Fallback); }

}  // namespace orvane
