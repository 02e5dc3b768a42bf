#pragma once

#include "foundation/core/collections/ColorArraySampleStorage.h"
#include "foundation/core/collections/SerializableDictionary.h"

#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace orvane {

// Sample: colour arrays by name, each serialized in its own storage record.
class ColorArraySampleDictionary
    : public SerializableDictionary<std::string, std::vector<engine::Color>, ColorArraySampleStorage> {
public:
    using SerializableDictionary::SerializableDictionary;
};

}  // namespace orvane
