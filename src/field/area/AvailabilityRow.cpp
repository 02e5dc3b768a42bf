#include "field/area/AvailabilityRow.h"

#include "engine/serialization/Fields.h"

namespace orvane {

void AvailabilityRow::DescribeFields(engine::Fields<AvailabilityRow>& f) { f("Columns", &AvailabilityRow::Columns); }

}  // namespace orvane
