#pragma once

#include "engine/serialization/Fields.h"

namespace orvane {

// Sample: a serializable record without fields.
struct SampleRecord {
    friend constexpr bool operator==(const SampleRecord&, const SampleRecord&) = default;

    static void DescribeFields(engine::Fields<SampleRecord>&) {}
};

}  // namespace orvane
