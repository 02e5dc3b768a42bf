/*
 * Passes two named menu messages on to the catalogue list it refers to; with no list set, both do
 * nothing.
 */
#include "ui/menu/widgets/CatalogueForwarder.h"

#include "ui/menu/catalogue/CatalogueList.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CatalogueForwarder, CatalogueForwarder)

namespace orvane {

void CatalogueForwarder::Rebuild() {
    if (List) List->Build();
}

void CatalogueForwarder::SelectFirst() {
    // Opening the list is what selects its first row.
    if (List) List->Open();
}

void CatalogueForwarder::DescribeFields(engine::Fields<CatalogueForwarder>& f) {
    f("List", &CatalogueForwarder::List);
}

void CatalogueForwarder::RegisterMessages(engine::MessageTable<CatalogueForwarder>& m) {
    // Menu objects send these exact strings, so a method can be renamed but its string can't.
    m.Add("Rebuild", &CatalogueForwarder::Rebuild).Add("SelectFirst", &CatalogueForwarder::SelectFirst);
}

}  // namespace orvane
