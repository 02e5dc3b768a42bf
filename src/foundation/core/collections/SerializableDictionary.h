#pragma once

#include "foundation/core/collections/SerializableDictionaryBase.h"
#include "foundation/core/collections/SerializableDictionaryStorage.h"

#include "engine/serialization/FieldValue.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

namespace orvane {

// Values are stored in the value array as they are, or, with a storage type derived from
// SerializableDictionaryStorage<TValue>, each in a new storage record. An index outside the value
// array throws std::out_of_range.
template <typename TKey, typename TValue, typename TValueStorage = TValue, typename THash = std::hash<TKey>,
          typename TKeyEqual = std::equal_to<TKey>>
    requires(std::same_as<TValueStorage, TValue> ||
             std::derived_from<TValueStorage, SerializableDictionaryStorage<TValue>>)
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage, THash, TKeyEqual> {
    using Base = SerializableDictionaryBase<TKey, TValue, TValueStorage, THash, TKeyEqual>;

public:
    using Base::Base;

protected:
    void SetValue(std::vector<TValueStorage>& array, size_t index, const TValue& value) override {
        if constexpr (std::same_as<TValueStorage, TValue>) {
            array.at(index) = value;
        } else {
            TValueStorage storage{};
            storage.Data = value;
            array.at(index) = std::move(storage);
        }
    }

    TValue GetValue(const std::vector<TValueStorage>& array, size_t index) const override {
        if constexpr (std::same_as<TValueStorage, TValue>) {
            return array.at(index);
        } else {
            return array.at(index).Data;
        }
    }
};

}  // namespace orvane

namespace orvane {

template <typename D>
concept SerializableDictionaryType =
    requires { typename D::StorageType; } &&
    std::derived_from<D, SerializableDictionaryBase<typename D::KeyType, typename D::ValueType, typename D::StorageType,
                                                    typename D::hasher, typename D::key_equal>>;

}  // namespace orvane

namespace engine {

// A serializable dictionary as a serialized field: its two arrays, {"keys": [...], "values": [...]}.
// Reading fills the arrays and rebuilds the dictionary from them; writing and cloning go through
// the arrays of a copy, as the engine's serializer does.
template <class D>
struct FieldValue<D, std::enable_if_t<orvane::SerializableDictionaryType<D>>> {
    using Keys = std::vector<typename D::KeyType>;
    using Values = std::vector<typename D::StorageType>;

    static void Read(const Json& j, D& d, ReadContext& c) {
        if (!j.is_object()) return detail::TypeError(c, "an object of keys and values", j);
        const size_t before = c.errors.size();
        Keys keys;
        Values values;
        if (auto it = j.find("keys"); it != j.end()) {
            ReadScope scope(c, "keys");
            FieldValue<Keys>::Read(*it, keys, c);
        }
        if (auto it = j.find("values"); it != j.end()) {
            ReadScope scope(c, "values");
            FieldValue<Values>::Read(*it, values, c);
        }
        if (c.errors.size() != before) return;
        d.KeyArray = std::move(keys);
        d.ValueArray = std::move(values);
        d.OnAfterDeserialize();
    }

    static Json Write(const D& d, WriteContext& c) {
        D copy(d);
        copy.OnBeforeSerialize();
        return Json{{"keys", FieldValue<Keys>::Write(*copy.KeyArray, c)},
                    {"values", FieldValue<Values>::Write(*copy.ValueArray, c)}};
    }

    static void Copy(const D& s, D& d, const CloneRemap& remap) {
        D source(s);
        source.OnBeforeSerialize();
        Keys keys;
        Values values;
        FieldValue<Keys>::Copy(*source.KeyArray, keys, remap);
        FieldValue<Values>::Copy(*source.ValueArray, values, remap);
        d.KeyArray = std::move(keys);
        d.ValueArray = std::move(values);
        d.OnAfterDeserialize();
    }
};

}  // namespace engine
