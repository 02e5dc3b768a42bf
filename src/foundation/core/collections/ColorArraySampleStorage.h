#pragma once

#include "foundation/core/collections/SerializableDictionaryStorage.h"

#include "engine/math/Color.h"

#include <vector>

namespace orvane {

// Sample: an array of colours kept in a storage record, as the serializer cannot store an array
// of arrays.
struct ColorArraySampleStorage : SerializableDictionaryStorage<std::vector<engine::Color>> {};

}  // namespace orvane
