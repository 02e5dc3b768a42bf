#pragma once

namespace orvane {

// A serializable record holding one value, for values the serializer cannot store as array elements.
template <typename T>
struct SerializableDictionaryStorage {
    T Data{};
};

}  // namespace orvane
