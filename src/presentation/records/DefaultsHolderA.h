#pragma once

#include "presentation/records/DefaultsRecordA.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Holds a DefaultsRecordA made with its defaults.
class DefaultsHolderA : public engine::MonoBehaviour {
public:
    DefaultsRecordA Record;

    static void DescribeFields(engine::Fields<DefaultsHolderA>& f) { f("Record", &DefaultsHolderA::Record); }
};

}  // namespace orvane
