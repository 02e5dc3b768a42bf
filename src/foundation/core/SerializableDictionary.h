#pragma once

#include "foundation/core/SerializableDictionaryBase.h"
#include "foundation/core/SerializableDictionaryStorage.h"

#include <concepts>
#include <functional>

namespace orvane {

// Values are stored in the value array as they are, or, with a storage type derived from
// SerializableDictionaryStorage<TValue>, each in a new storage record.
template <typename TKey, typename TValue, typename TValueStorage = TValue, typename THash = std::hash<TKey>>
    requires(std::same_as<TValueStorage, TValue> ||
             std::derived_from<TValueStorage, SerializableDictionaryStorage<TValue>>)
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage, THash> {
    using Base = SerializableDictionaryBase<TKey, TValue, TValueStorage, THash>;

public:
    using Base::Base;

protected:
    void SetValue(std::vector<TValueStorage>& array, size_t index, const TValue& value) override {
        if constexpr (std::same_as<TValueStorage, TValue>) {
            array[index] = value;
        } else {
            TValueStorage storage{};
            storage.Data = value;
            array[index] = std::move(storage);
        }
    }

    TValue GetValue(const std::vector<TValueStorage>& array, size_t index) const override {
        if constexpr (std::same_as<TValueStorage, TValue>) {
            return array[index];
        } else {
            return array[index].Data;
        }
    }
};

}  // namespace orvane
