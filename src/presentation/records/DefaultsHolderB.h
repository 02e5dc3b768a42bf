#pragma once

#include "presentation/records/DefaultsRecordB.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Holds a DefaultsRecordB made with its defaults.
class DefaultsHolderB : public engine::MonoBehaviour {
public:
    DefaultsRecordB Record;

    static void DescribeFields(engine::Fields<DefaultsHolderB>& f) { f("Record", &DefaultsHolderB::Record); }
};

}  // namespace orvane
