#pragma once

#include <tsl/ordered_map.h>

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace orvane {

// A dictionary that the engine's serializer can store: around serialization its content is
// mirrored into a key array and a value array (entry i of one belongs to entry i of the other).
// Between serializations both arrays are absent and the dictionary is the only content.
// Enumeration is in insertion order. Keys are compared with TKeyEqual, which must agree with THash.
template <typename TKey, typename TValue, typename TValueStorage, typename THash = std::hash<TKey>,
          typename TKeyEqual = std::equal_to<TKey>>
class SerializableDictionaryBase : public tsl::ordered_map<TKey, TValue, THash, TKeyEqual> {
public:
    using Map = tsl::ordered_map<TKey, TValue, THash, TKeyEqual>;
    using KeyType = TKey;
    using ValueType = TValue;
    using StorageType = TValueStorage;

    SerializableDictionaryBase() = default;
    SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
    SerializableDictionaryBase(SerializableDictionaryBase&&) noexcept = default;
    SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = default;
    SerializableDictionaryBase& operator=(SerializableDictionaryBase&&) noexcept = default;
    virtual ~SerializableDictionaryBase() = default;

    // A copy of any dictionary, in its enumeration order.
    template <typename TSource>
        requires(!std::derived_from<TSource, SerializableDictionaryBase>)
    explicit SerializableDictionaryBase(const TSource& source) {
        this->reserve(source.size());
        for (const auto& [key, value] : source) (*this)[key] = value;
    }

    // Replaces the content by the source's; a null source leaves the dictionary empty.
    template <typename TSource>
    void CopyFrom(const TSource* source) {
        this->clear();
        if (source == nullptr) return;
        for (const auto& [key, value] : *source) (*this)[key] = value;
    }

    void OnBeforeSerialize() {
        const size_t n = this->size();
        KeyArray.emplace();
        KeyArray->reserve(n);
        ValueArray.emplace(n);
        size_t i = 0;
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            KeyArray->push_back(key);
            SetValue(*ValueArray, i++, value);
        }
    }

    // Rebuilds from the arrays when both are present and of equal length (a later duplicate
    // key wins), then drops them; otherwise changes nothing.
    void OnAfterDeserialize() {
        if (!KeyArray || !ValueArray || KeyArray->size() != ValueArray->size()) return;
        this->clear();
        for (size_t i = 0; i < KeyArray->size(); ++i) (*this)[(*KeyArray)[i]] = GetValue(*ValueArray, i);
        KeyArray.reset();
        ValueArray.reset();
    }

    // The serialized fields.
    std::optional<std::vector<TKey>> KeyArray;
    std::optional<std::vector<TValueStorage>> ValueArray;

protected:
    virtual void SetValue(std::vector<TValueStorage>& array, size_t index, const TValue& value) = 0;
    virtual TValue GetValue(const std::vector<TValueStorage>& array, size_t index) const = 0;
};

}  // namespace orvane
