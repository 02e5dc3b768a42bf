#pragma once
// A fixed-size array field: a JSON array of at most N items; the items it leaves out keep their value.
// Included by the components that list such a field.
#include <array>
#include <cstddef>
#include <string>

#include "engine/serialization/FieldValue.h"

namespace engine {

template <class V, std::size_t N>
struct FieldValue<std::array<V, N>> {
  static void Read(const Json& j, std::array<V, N>& v, ReadContext& c) {
    if (!j.is_array()) return detail::TypeError(c, "an array", j);
    if (j.size() > N) {
      c.Error("an array of at most " + std::to_string(N) + " items, got " + std::to_string(j.size()));
      return;
    }
    const size_t before = c.errors.size();
    std::array<V, N> out = v;
    for (size_t i = 0; i < j.size(); ++i) {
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
