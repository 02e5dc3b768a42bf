#include "ui/menu/catalogue/CommonText.h"

#include "ui/menu/catalogue/CatalogueText.h"

namespace orvane {

std::string CommonText::Get(std::string_view key) { return CatalogueText::Lookup(Table, key, Fallback); }

}  // namespace orvane
