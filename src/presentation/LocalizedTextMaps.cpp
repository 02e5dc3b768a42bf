/*
 * Keeps pointers to three tables it does not own, so the tables must outlive this object.
 */
#include "presentation/LocalizedTextMaps.h"

#include <stdexcept>

namespace orvane {

LocalizedTextMaps::LocalizedTextMaps(Table* tableA, Table* tableB, Table* tableC)
    : tableA_(tableA), tableB_(tableB), tableC_(tableC) {
    // Refusing null here lets the accessors dereference without checks.
    if (!tableA_) throw std::invalid_argument("Value cannot be null. (Parameter 'tableA')");
    if (!tableB_) throw std::invalid_argument("Value cannot be null. (Parameter 'tableB')");
    if (!tableC_) throw std::invalid_argument("Value cannot be null. (Parameter 'tableC')");
}

}  // namespace orvane
