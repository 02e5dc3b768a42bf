#pragma once

#include "engine/serialization/Fields.h"

namespace orvane {

// A serializable record holding one value, for values the serializer cannot store as array elements.
template <typename T>
struct SerializableDictionaryStorage {
    T Data{};

    static void DescribeFields(engine::Fields<SerializableDictionaryStorage>& f) {
        f("Data", &SerializableDictionaryStorage::Data);
    }
};

}  // namespace orvane
