#pragma once
// A fixed-size array field: a JSON array of exactly its size (another size is an error and keeps the
// field). Included by the components that list such a field.
#include <array>
#include <cstddef>
#include <string>

#include "engine/serialization/FieldValue.h"

namespace engine {

template <class V, size_t N>
struct FieldValue<std::array<V, N>> {
  static void Read(const Json& j, std::array<V, N>& v, ReadContext& c) {
    if (!j.is_array() || j.size() != N) return detail::TypeError(c, "an array of the field's fixed size", j);
    const size_t before = c.errors.size();
    std::array<V, N> out{};
    for (size_t i = 0; i < N; ++i) {
      ReadScope scope(c, "[" + std::to_string(i) + "]");
      FieldValue<V>::Read(j[i], out[i], c);
    }
    if (c.errors.size() == before) v = std::move(out);
  }
  static Json Write(const std::array<V, N>& v, WriteContext& c) {
    Json a = Json::array();
    for (const auto& item : v) a.push_back(FieldValue<V>::Write(item, c));
    return a;
  }
  static void Copy(const std::array<V, N>& s, std::array<V, N>& d, const CloneRemap& remap) {
    for (size_t i = 0; i < N; ++i) FieldValue<V>::Copy(s[i], d[i], remap);
  }
};

}  // namespace engine
